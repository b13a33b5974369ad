// A recovery file is read at start-up from whatever bytes a crash, a full disk or
// anything else left on disk. Reading must never crash, over-read or allocate what the
// bytes cannot hold, and a file that is accepted must be exactly what writing the map
// it gave produces: nothing is read that would not be written back.
#include "document/TRecoveryFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const QByteArrayView Bytes(Data, qsizetype(Size));
    QString Error;
    const std::optional<TRecoveredMap> Read = TRecoveryFile::Decode(Bytes, Error);
    if (!Read) {
        if (Error.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    if (TRecoveryFile::Encode(*Read) != Bytes)
        std::abort();
    return 0;
}
