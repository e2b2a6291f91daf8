#pragma once

#include <string>

namespace app {

// Levels the bot plays, numbered as the player sees them (from 1). Last 0: to the end of the
// active list.
struct AutoplayOptions {
    int first = 1;
    int last = 0;
    // Plays on the profile the app opened, from its current level on, as the kill trials need;
    // `first` and `last` are then ignored and the bot plays until stopped.
    bool onProfile = false;
    // One sitting on a profile kept from run to run: today's gift at home, the profile's next
    // level, then home again, where the bot stops. `first` and `last` are then ignored.
    bool keptProfile = false;
};

// How far the home tour has come: one step per press, once a run.
enum class TourStep {
    Outfits,
    HatTab,
    Hat,
    CloseOutfits,
    Profile,
    Avatar,
    Pick,
    Name,
    Type,
    Save,
    Close,
    Done
};

// What one run of the bot remembers across scenes: the level component and the home component
// each live only as long as their scene.
struct AutoplayRun {
    AutoplayOptions options;
    bool enabled = false;
    bool prepared = false;
    int won = 0;
    int lost = 0;
    int skipped = 0;
    // The next level the bot expects to play; a spawn beyond it means levels were skipped.
    int nextLevel = 1;
    // Whether the bot has opened the finished calendar this run.
    bool sawCalendarEnd = false;
    // Once a run the bot looks through the gallery from the home screen.
    bool galleryDone = false;
    TourStep tour = TourStep::Outfits;
    // The daily popup opened for a gift or a task since the last one was claimed; a gift that
    // never comes (a damaged gift table, a full disk) would bring the bot back for ever.
    int dailyOpenings = 0;
    int dailyClaims = -1;  // gifts and tasks claimed when last counted
};

// The run in progress (one per process).
AutoplayRun& CurrentRun();

// Makes the next gameplay scene carry the bot.
void EnableAutoplay(AutoplayOptions options);
// The same from the command line: `levels` is "A-B" or "A" (empty: from `level`, or 1, to the
// end of the list). False, with one log line, when the text is not a range.
bool EnableAutoplay(const std::string& levels, int level);
bool AutoplayEnabled();
// Once per run, before the first scene: the bot's fresh profile at the first level of its range
// (or the player's, from where it stands, for the kill trials).
void PrepareAutoplay();
// 0 when every level of the range was played and won; 1 when one was lost, skipped or never
// reached. A run cut short by a frame limit (a measurement) fails only on a level lost or
// skipped so far.
int AutoplayExitCode(bool cutShort);

}  // namespace app
