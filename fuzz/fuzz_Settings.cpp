// The options file is read at every start, whatever bytes it holds. Reading must
// never crash or over-read, and whatever was read must write out and read back as
// the same options.
#include "support/THotzoniaSettings.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    THotzoniaSettings Read;
    Read.ReadStream(QByteArrayView(Data, qsizetype(Size)));

    THotzoniaSettings Again;
    Again.ReadStream(Read.ToStream());
    if (!(Again == Read))
        std::abort();
    return 0;
}
