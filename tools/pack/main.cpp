// marchland-pack: turns content folders into an application folder, or into the folder of a content server.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/client.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "pack/checks.h"
#include "pack/map_binary.h"
#include "pack/outputs.h"

namespace {

// Declares the three subcommands, lets the parser fill the local option structs, then does the
// work of the one that was named. Its result is the exit code: 1 when the checks found an error,
// while any other failure leaves as an exception for main to print.
int Run(int argc, char** argv) {
  CLI::App cli("Packs a game's content. The same input always gives the same bytes.", "marchland-pack");
  // Exactly one subcommand must be given. Since map returns early, the last branch below can take
  // "not app" to mean server.
  cli.require_subcommand(1);

  std::vector<std::string> content;
  // Binds what app and server share. Both fill the same `content` vector, which works because a
  // run parses only one of them. The parser keeps references to these variables, so they must
  // outlive CLI11_PARSE.
  const auto add_command = [&](const char* name, const char* description, std::string& out) {
    CLI::App* command = cli.add_subcommand(name, description);
    command->add_option("content", content, "Folders that hold Assets/ and Settings/; they are merged")->required();
    command->add_option("--out", out, "The folder to write")->required();
    return command;
  };

  Pack::ApplicationOptions application;
  CLI::App* app = add_command("app", "Writes the folder that `marchland --app` takes", application.folder);
  app->add_flag_callback(
      "--boot-only", [&] { application.scope = Pack::Scope::BootOnly; }, "Ship only what the first update needs");
  app->add_option("--version-url", application.version_url, "Leave development mode and check this version document");

  Pack::ServerOptions server;
  CLI::App* serve = add_command("server", "Writes a folder for any static web server", server.folder);
  serve->add_option("--url", server.url, "The address at which the folder will be served")->required();
  serve->add_option("--version", server.version, "A.B.C.D.E; by default the last one, raised if the content changed");
  serve->add_option("--login-server", server.login_servers, "Login server addresses, which the scripts read");
  serve->add_option("--store-url", server.store_url, "Where players of an older application are sent");

  std::string mapText;
  std::string mapBinary;
  int mapWidth = 30;
  CLI::App* map = cli.add_subcommand("map", "Writes the binary form of a map brief or tile template file in text form");
  map->add_option("text", mapText, "The file in the text form")->required();
  map->add_option("--out", mapBinary, "The binary file to write")->required();
  map->add_option("--width", mapWidth, "Tiles a row of a brief: the width that the scripts give SetMapWidth (30)");

  // On a bad command line, and for --help, this macro returns from Run itself.
  CLI11_PARSE(cli, argc, argv);

  // A map file needs neither the client's classes nor a content tree, so it is done before both.
  if (map->parsed()) {
    const std::string text = Engine::Require(Engine::Files::Read(mapText), mapText);
    // The conversion is handed only text, so its errors cannot name the file; the path is put in
    // front of them here.
    try {
      Engine::Files::Write(mapBinary, Pack::MapToBinary(text, mapWidth));
    } catch (const Engine::Error& failure) {
      throw Engine::Error("{}: {}", mapText, failure.what());
    }
    return 0;
  }

  Engine::Log::SetFilter(Engine::LogType::Warning);
  // The checks read content through the client's class descriptions, so these are registered
  // before any check runs.
  App::RegisterClient();
  Pack::ContentTree tree;
  for (const std::string& folder : content) tree.AddFolder(folder);

  // Everything that would fail at run time is listed before anything is written.
  Pack::Problems problems = Pack::CheckTree(tree);
  // The addresses come from the command line, which CheckTree does not see. They join the same
  // list, so that one run shows their mistakes along with those of the content.
  if (app->parsed() && !application.version_url.empty()) {
    Pack::CheckAddress("--version-url", application.version_url, problems);
  }
  if (serve->parsed()) Pack::CheckAddress("--url", server.url, problems);
  Pack::Print(problems, stderr);
  // Warnings alone do not stop the run: they have been printed, and writing goes on.
  if (problems.HasErrors()) {
    std::fprintf(stderr, "marchland-pack: nothing was written\n");
    return 1;
  }

  if (app->parsed()) {
    Pack::WriteApplication(tree, application);
  } else {
    // The folder is written while the arguments are evaluated, so this line appears only after
    // WriteServer has succeeded.
    fmt::print("{} holds content version {}\n", server.folder, Pack::WriteServer(tree, server));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "marchland-pack: %s\n", failure.what());
    return 1;
  }
}
