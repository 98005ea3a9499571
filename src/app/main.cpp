// The program.
#include "app/client.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
  // Counts as a failure until something replaces it: the early status from the command line, or
  // what Run answers once everything is registered.
  int status = 1;
  Engine::Guarded([&] {
    const auto parsed = App::ParseCommandLine(argc, argv);
    if (const int* early_status = std::get_if<int>(&parsed)) {
      status = *early_status;
      return;
    }
    App::RegisterClient();
    Engine::Application::Configure(std::get<Engine::LaunchOptions>(parsed));
    status = Engine::Application::Run();
  });
  return status;
}
