// Feeds arbitrary bytes through the whole import: tokenizing, parsing, sorting the
// maps, importing every usable map and writing its HTML again.
#include "document/TMapDocument.h"
#include "import/ImportMap.h"
#include "import/THotzoniaParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    THotzoniaParser Parser;
    Parser.ParseHtml(QByteArrayView(reinterpret_cast<const char*>(Data), qsizetype(Size)));

    for (const QString& MapName : Parser.UsableMaps()) {
        QString ImageSource;
        qint32 MapSeq = 0;
        if (!Parser.GetMapInfo(MapName, ImageSource, MapSeq))
            continue;
        TMapDocument Map;
        Map.SetMapName(MapName);
        QString Html;
        Map.OnNewHTML = [&Html](QObject*, const QString& Text) { Html = Text; };
        ImportMap(Map, Parser, MapSeq);
        Map.GenerateHTML(QString(), ImageSource, Map.MapName(), Map.DefaultURL(), 0, true, Html);
    }
    return 0;
}
