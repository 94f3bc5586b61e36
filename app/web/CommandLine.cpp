// The browser build's start: no command line and no backend of its own (the page's origin serves
// the account API); the assets are the packed data file's /assets, the data folder is the page's
// persistent storage (mounted by tools/web/data-folder.js before this runs).
#include <iostream>
#include <memory>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/core/Resources.h"
#include "engine/services/Services.h"
#include "src/net/web/PageStart.h"

namespace app {

int RunCommandLine(int, const char* const*, const AppModeTable& modes) {
  engine::Resources::SetDefaultRoot("/assets");
  engine::ConfigureServices({});
  Quorvell::Net::ApplyPageDeployment();
  // The page runs the frames after this returns, so the application lives on the heap for as long
  // as the page does.
  static std::unique_ptr<Application> application;
  application = std::make_unique<Application>(AppOptions{}, modes);
  try {
    application->Start();
  } catch (const std::exception& e) {
    std::cerr << "bridgetrades: " << e.what() << "\n";
    return 1;
  }
  return application->Play();
}

}  // namespace app
