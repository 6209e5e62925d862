#pragma once

#include "state/DataManager.h"
#include "state/SaveData.h"

#include <stdexcept>

namespace dm::test {

/// The record in that file of the data folder, as the game would read it back.
inline SaveData Saved(SaveFile file) {
    const Result<Bytes> bytes = DataManager::Instance().folder.Read(FileName(file));
    if (!bytes) throw std::runtime_error(FileName(file) + " is missing");
    Result<SaveData> record = SaveData::DecodeAs(file, *bytes);
    if (!record) throw std::runtime_error(record.Error());
    return *record;
}

} // namespace dm::test
