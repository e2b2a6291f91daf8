#pragma once

namespace scenes {

// The long-lived service objects of a run, each on its own object kept across scene loads:
// the scheduler, analytics and remote configuration, attribution, adverts with their start
// gate, consent and app-open adverts, notifications and the one-shot event tracker. Made once
// per run; later calls find them and do nothing.
void BuildServiceObjects();

}  // namespace scenes
