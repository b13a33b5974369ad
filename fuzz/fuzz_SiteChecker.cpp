// Feeds arbitrary bytes to the map checks as a page, and as a picture to the header
// reader. Every finding must stand at a real place with a message, and no picture
// header may claim a size of zero.
#include "import/PictureHeader.h"
#include "import/TSiteChecker.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Fail(const char* What)
{
    std::fprintf(stderr, "%s\n", What);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const QByteArray Bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(Data), qsizetype(Size));

    TSiteChecker Checker;
    for (const TFinding& Finding : Checker.CheckHtml(Bytes, QStringLiteral("page.html"))) {
        if (Finding.Line < 1 || Finding.Column < 1)
            Fail("a finding stands nowhere");
        if (Finding.Message.isEmpty())
            Fail("a finding without a message");
        if (Finding.Area < 0)
            Fail("an area number below 1");
    }

    QByteArray Picture = Bytes;
    QBuffer Device(&Picture);
    Device.open(QIODevice::ReadOnly);
    if (const std::optional<QSize> Read = ReadPictureSize(Device); Read && Read->isEmpty())
        Fail("a picture of no size");
    return 0;
}
