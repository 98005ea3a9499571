// Makes the rendering classes known, and joins the window and the drawing to the application's run.
#pragma once

namespace Engine {

void RegisterRender();

}  // namespace Engine
