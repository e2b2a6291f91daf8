#pragma once

namespace Utils {

// Whether the next daily gift may be claimed: the UTC date now is later than the stored date of
// the last claim. A new player's first check stores yesterday, so the first gift is ready at
// once. A clock found behind the stored date pulls that date back to today: nothing is granted
// now, and tomorrow's date is later again instead of the calendar waiting for the old date.
bool CheckValidDailyReward();

// Stores today's UTC date (at 00:00) as the date of the last claim.
void StampDailyReward();

}  // namespace Utils
