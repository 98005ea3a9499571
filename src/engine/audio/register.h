// Describes the sound classes, and joins the output to the frame.
#pragma once

namespace Engine {
void RegisterAudio();
}
