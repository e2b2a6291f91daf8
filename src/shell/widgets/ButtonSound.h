#pragma once

// The one place a game button asks for its press sound (the BUTTON_UI effect).
void PlayButtonSound();
