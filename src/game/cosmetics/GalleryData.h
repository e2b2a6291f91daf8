#pragma once

#include <vector>

// The skewer kinds collected for the gallery, in the store as {"SkewersUnlock":[...]} under
// "SkewerUnlock". The first 24 kinds count as collected from the start.
class GalleryData {
  public:
    static constexpr const char* KEY = "SkewerUnlock";
    static constexpr int FIRST_KINDS = 24;

    // The stored list, or 0..23 when nothing is stored (not written back).
    static std::vector<int> SkewerUnlock();
    // Appends `id`, duplicates included, and stores the record.
    static void AddSkewerUnlock(int id);
    static bool IsSkewerUnlock(int id);
};
