// A recovery file is read at start-up from whatever bytes a crash, a full disk or
// anything else left on disk. Reading must never crash, over-read or allocate what the
// bytes cannot hold, and a file that is accepted must be exactly what writing the map
// it gave produces: nothing is read that would not be written back. A file of an
// earlier format is written back in the current one, which reads back as the same.
#include "document/TRecoveryFile.h"

#include <QtEndian>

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
    const QByteArray Written = TRecoveryFile::Encode(*Read);
    if (Written == Bytes)
        return 0;
    const quint16 Version = qFromLittleEndian<quint16>(Data + 8);
    if (Version == TRecoveryFile::FormatVersion)
        std::abort();
    const std::optional<TRecoveredMap> Again = TRecoveryFile::Decode(Written, Error);
    if (!Again || TRecoveryFile::Encode(*Again) != Written)
        std::abort();
    return 0;
}
