// bridgetrades-backend: the local account backend, and its two maintenance commands.
#include <CLI/CLI.hpp>

#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "server/backend/AccountStore.h"
#include "server/backend/BackendServer.h"
#include "server/backend/ProfileSite.h"
#include "server/backend/Secrets.h"
#include "server/backend/SponsorLink.h"

namespace {

// Turns the command line into either a running backend or one maintenance command. main fills the
// options, checks them and then opens the store for add-user, add-ad or list-outbox, or hands over
// to Serve when no subcommand was given. Serve parses the faults, blocks the stop signals, builds
// the server and stays in Run until a separate thread has taken a signal and called Stop. Errors
// are thrown up to main, which prints them and returns 1, while refused arguments return 2 where
// they are found.
int Serve(bt::server::BackendOptions options, const std::vector<std::string>& faults) {
  for (const std::string& text : faults) {
    std::string error;
    const auto fault = bt::server::ParseFault(text, error);
    // A bad fault ends the program here, before the server is constructed, with the same status 2
    // as any other bad argument.
    if (!fault) {
      std::cerr << "bridgetrades-backend: --fault: " << error << "\n";
      return 2;
    }
    options.faults.push_back(*fault);
  }
  // SIGINT and SIGTERM are taken by a thread of their own (every other thread blocks them), which
  // stops the server outside any signal handler.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // A new thread inherits its creator's signal mask, so the block has to stand before the server
  // and the stopper exist. A thread left unblocked could take SIGTERM by its default action and
  // end the process without Stop.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Read now because the next line moves options away, and the callback below still needs the
  // answer.
  const bool servesGame = !options.gameFolder.empty();
  bt::server::BackendServer server(std::move(options));
  // The thread uses stopSignals and server by reference, so every way out of Serve has to join it
  // first. Destroying a std::thread that is still joinable would also terminate the program.
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
  });
  try {
    server.Run([&] {
      std::cerr << "bridgetrades-backend: serving on " << server.address() << " (certificate "
                << server.certificateFile().string() << ")" << std::endl;
      if (servesGame) std::cerr << "bridgetrades-backend: the game is at " << server.address() << "/play/" << std::endl;
    });
  } catch (...) {
    // With no signal received, the stopper still sits in sigwait and join would never return. The
    // signal does not kill the process, since it is blocked and stays pending until sigwait takes
    // it.
    kill(getpid(), SIGTERM);  // wakes the stopper
    stopper.join();
    throw;
  }
  // Returns once the stopper has taken a signal and finished its call to Stop, while the server is
  // still alive.
  stopper.join();
  return 0;
}

/// The password of add-user's "-": from a terminal with a prompt on stderr and the echo off, else
/// the first line of standard input.
std::string ReadPassword() {
  termios saved{};
  // The settings are restored later only if they were really read; otherwise the zeroed struct
  // would be written to the terminal.
  const bool terminal = isatty(STDIN_FILENO) != 0 && tcgetattr(STDIN_FILENO, &saved) == 0;
  if (terminal) {
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    std::cerr << "Password: " << std::flush;
    // TCSAFLUSH also discards anything typed before the echo went off.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  std::string password;
  // An empty line reads successfully and gives an empty password, which main refuses. Only input
  // that ends before any character counts as a failed read.
  const bool read = static_cast<bool>(std::getline(std::cin, password));
  if (terminal) {
    // Restored before the throw below, so a failed read does not leave the user's shell without
    // echo.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::cerr << "\n";
  }
  if (!read) throw std::runtime_error("no password on standard input");
  return password;
}

/// One "@" between a non-empty name and a dotted domain, no blanks.
bool LooksLikeEmail(const std::string& address) {
  const auto at = address.find('@');
  if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos) return false;
  if (address.find_first_of(" \t\r\n") != std::string::npos) return false;
  const std::string domain = address.substr(at + 1);
  const auto dot = domain.find('.');
  return dot != std::string::npos && dot > 0 && domain.back() != '.';
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Bridge Trades local account backend"};
  // Lets options of the main command, such as --db, also stand after the subcommand's name.
  app.fallthrough();
  app.set_version_flag("--version", std::string("bridgetrades-backend ") + BT_VERSION);
  app.footer("It logs to standard error. Exit status: 0 when it stopped on SIGINT or SIGTERM or the command worked, 1 on a "
             "runtime error (database, certificate, port), 2 on a bad command line.");
  bt::server::BackendOptions options;
  std::string database;
  std::vector<std::string> faults;
  std::string certificate, key;
  auto* databaseOption = app.add_option("--database", database,
                                        "sqlite:PATH, or a PostgreSQL URL postgresql://USER@HOST:PORT/NAME (libpq's environment, "
                                        "PGHOST, PGPASSFILE ..., applies)");
  app.add_option("--db", database, "SQLite database file (created when missing), the same as --database sqlite:PATH")
      ->excludes(databaseOption);
  databaseOption->envname("BT_DATABASE");
  app.add_option("--port", options.port, "Port to listen on (0 picks a free one)")->check(CLI::Range(0, 65535));
  app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
  app.add_option("--public-address", options.publicAddress,
                 "The https://HOST[:PORT] players reach this backend at, behind a reverse proxy (default: where it listens)")
      ->check([](const std::string& address) {
        return address.starts_with("https://") && !address.ends_with("/") ? std::string()
                                                                          : std::string("must be https://HOST[:PORT], no trailing /");
      });
  // Not marked required, because the maintenance commands run without it; main checks it just
  // before serving.
  app.add_option("--api-key", options.apiKey, "Required x-api-key value")->envname("BT_API_KEY");
  app.add_option("--geocode-key", options.geocodeKey, "Required key of geocoding queries (default: the API key)")
      ->envname("BT_GEOCODE_KEY");
  app.add_option("--cert", certificate, "TLS certificate PEM file (self-signed one made when missing)");
  app.add_option("--key", key, "TLS private key PEM file (made with the certificate)");
  app.add_option("--serve-game", options.gameFolder,
                 "Serve the browser build of the game in DIR (make web's build-web) at /play/, from this backend's own origin")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory);
  app.add_option("--fault", faults, "Inject a failure: PATH:KIND, KIND = delay=SECONDS | drop | status=CODE | garbage");

  std::string email, password, first, last, zip;
  CLI::App* addUser = app.add_subcommand("add-user", "Create a player account (PASSWORD - reads it from standard input)");
  addUser->add_option("EMAIL", email)->required();
  addUser->add_option("PASSWORD", password)->required();
  addUser->add_option("--first", first, "First name")->required();
  addUser->add_option("--last", last, "Last name")->required();
  addUser->add_option("--zip", zip, "ZIP code")->required();
  CLI::App* listOutbox = app.add_subcommand("list-outbox", "Print the certificate e-mails written to the outbox");
  bt::server::Ad ad;
  CLI::App* addAd = app.add_subcommand("add-ad", "Create or replace a sponsor ad (its two pictures are drawn by the backend)");
  addAd->add_option("ADID", ad.adid)->required()->check([](const std::string& id) {
    return id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-") == std::string::npos
               ? std::string()
               : std::string("ADID may hold only letters, digits, '_' and '-'");
  });
  addAd->add_option("--text", ad.text, "The ad's text")->required();
  addAd->add_option("--sponsor", ad.sponsorUrl, "The sponsor's link (https://... or a path of this site, /...)")
      ->required()
      ->check([](const std::string& link) {
        return bt::server::IsSponsorLink(link) ? std::string() : std::string("--sponsor must be an https link or a path of this site");
      });
  // No subcommand means serve, and two at once are refused.
  app.require_subcommand(0, 1);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    // Help and version arrive as CLI::Success, which derives from ParseError and so must be caught
    // first.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "bridgetrades-backend: " << e.what() << "\nRun with --help for the options.\n";
    // A fixed 2 instead of app.exit, which would return CLI11's own error numbers.
    return 2;
  }

  try {
    if (*addUser) {
      // Checked before the database is touched, so a refused account leaves nothing behind.
      if (!LooksLikeEmail(email)) {
        std::cerr << "bridgetrades-backend: add-user: \"" << email << "\" is not an e-mail address\n";
        return 2;
      }
      // As the sign-up page: no ZIP code, or one of five digits.
      if (!zip.empty() && !bt::server::IsZipCode(zip)) {
        std::cerr << "bridgetrades-backend: add-user: \"" << zip << "\" is not a ZIP code of five digits\n";
        return 2;
      }
      // Asked for only after the address and ZIP code have passed, so nobody types a password for
      // an account that is then refused.
      if (password == "-") password = ReadPassword();
      if (password.empty()) {
        std::cerr << "bridgetrades-backend: add-user: the password is empty\n";
        return 2;
      }
    }
    // Checked by hand since either of two options, or the environment, may supply it.
    if (database.empty()) {
      std::cerr << "bridgetrades-backend: a database is required (--database or --db)\n";
      return 2;
    }
    if (*addUser || *listOutbox || *addAd) {
      bt::server::InitSecrets();
      const auto store = bt::server::OpenStore(database, {});
      if (*addUser) {
        const auto player = store->AddPlayer(email, password, first, last, zip);
        std::cout << "added " << player.email << " as " << player.vnid << "\n";
      } else if (*addAd) {
        store->PutAd(ad);
        std::cout << "ad " << ad.adid << " stored\n";
      } else {
        for (const auto& mail : store->Outbox()) {
          std::cout << "#" << mail.id << " to " << mail.recipient << " at " << mail.queuedAt << ": " << mail.subject << "\n"
                    << mail.body << "\n";
        }
      }
      return 0;
    }
    if (options.apiKey.empty()) {
      std::cerr << "bridgetrades-backend: --api-key (or BT_API_KEY) is required to serve\n";
      return 2;
    }
    options.database = database;
    options.certificateFile = certificate;
    options.keyFile = key;
    return Serve(std::move(options), faults);
  } catch (const std::exception& error) {
    // Also reached by what Serve rethrows and by ReadPassword finding no input.
    std::cerr << "bridgetrades-backend: " << error.what() << "\n";
    return 1;
  }
}
