#pragma once

namespace Utils {

// Whether the next daily gift may be claimed: the UTC date of the player's clock is later than
// the stored date of the last claim. A new player's first check stores yesterday, so the first
// gift is ready at once. A clock found behind the stored date is behind the truth: that date is
// remembered as seen, so setting the clock back and forth again grants nothing.
bool CheckValidDailyReward();

// Stores today's UTC date (at 00:00) as the date of the last claim, and the moment as seen.
void StampDailyReward();

}  // namespace Utils
