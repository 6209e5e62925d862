#include "state/SaveData.h"

#include <cstdlib>

/// Any bytes are either refused, or make a record that survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dm;
    const Result<SaveData> record = SaveData::Decode({data, size});
    if (!record) return 0;

    const Bytes written = record->Encode();
    const Result<SaveData> again = SaveData::Decode(written);
    if (!again || again->Encode() != written) std::abort();

    for (const CupMode mode : kCupModes) (void)record->CheckAs(CupFile(mode));
    (void)record->CheckAs(SaveFile::Stats);
    (void)record->CheckAs(SaveFile::MiniGames);
    return 0;
}
