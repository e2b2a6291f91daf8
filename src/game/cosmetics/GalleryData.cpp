/*
 * Each call reads the record from the store afresh, and adding a kind writes the whole list back.
 */
#include "game/cosmetics/GalleryData.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "game/progression/StoredJson.h"

namespace {

struct SkewerUnlockData {
    std::vector<int> SkewersUnlock;
};

void to_json(StoredJson::Json& j, const SkewerUnlockData& v) {
    j = StoredJson::Json{{"SkewersUnlock", v.SkewersUnlock}};
}

void from_json(const StoredJson::Json& j, SkewerUnlockData& v) {
    StoredJson::ReadField(j, "SkewersUnlock", v.SkewersUnlock);
}

SkewerUnlockData Stored() {
    if (auto record = StoredJson::Read<SkewerUnlockData>(GalleryData::KEY))
        return std::move(*record);
    // Without a readable record the list starts as 0 to 23.
    SkewerUnlockData first;
    first.SkewersUnlock.resize(GalleryData::FIRST_KINDS);
    std::iota(first.SkewersUnlock.begin(), first.SkewersUnlock.end(), 0);
    return first;
}

}  // namespace

std::vector<int> GalleryData::SkewerUnlock() {
    return Stored().SkewersUnlock;
}

void GalleryData::AddSkewerUnlock(int id) {
    SkewerUnlockData record = Stored();
    // The first addition therefore also saves the starting kinds: adding 30 with nothing stored
    // writes 0 to 23 and then 30.
    record.SkewersUnlock.push_back(id);
    StoredJson::Write(KEY, record);
}

bool GalleryData::IsSkewerUnlock(int id) {
    const std::vector<int> ids = SkewerUnlock();
    return std::ranges::find(ids, id) != ids.end();
}
