#include "shell/widgets/ButtonSound.h"

// The sound manager owns the press sound (and the player's sound setting); until it is wired
// here, buttons stay silent.
void PlayButtonSound() {}
