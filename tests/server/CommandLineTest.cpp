// The bridgetrades-backend command's maintenance subcommands.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "server/backend/SqliteStore.h"
#include "server/backend/Secrets.h"
#include "tests/support/ShellCommand.h"

namespace {

/// Runs the command with `arguments`; `stdinLine`, when given, is its standard input.
Outcome Backend(const std::string& arguments, const char* stdinLine = nullptr) {
  // With nullptr the command runs without a pipe. A given line is put between single quotes for
  // the shell, so it must not contain one itself.
  const std::string feed = stdinLine ? "printf '%s\\n' '" + std::string(stdinLine) + "' | " : "";
  // The backend comes last in the pipeline, so the shell's exit status is the backend's and not
  // that of printf.
  return RunShellCommand(feed + std::string(BT_BACKEND_EXE) + " " + arguments);
}

TEST(CommandLine, AddUserAddAdAndListOutboxWorkOnTheDatabase) {
  // The random number keeps runs at the same time from sharing one database.
  const auto db = std::filesystem::temp_directory_path() / ("bt-cli-" + std::to_string(std::random_device{}()) + ".db");
  const Outcome added = Backend("--db " + db.string() + " add-user ann@example.com hunter2 --first Ann --last Lee --zip 78701");
  ASSERT_EQ(added.exitCode, 0) << added.output;
  // The same address with another password must be refused. The check of "hunter2" further down
  // shows that the first account was left as it was.
  const Outcome again = Backend("--db " + db.string() + " add-user ann@example.com other --first A --last B --zip 78702");
  EXPECT_NE(again.exitCode, 0);
  EXPECT_NE(again.output.find("exists already"), std::string::npos) << again.output;
  // Both --last and --zip are absent; the message has to name at least --last.
  const Outcome missing = Backend("--db " + db.string() + " add-user bob@example.com pw --first Bob");
  EXPECT_NE(missing.exitCode, 0);
  EXPECT_NE(missing.output.find("--last"), std::string::npos) << missing.output;

  // The commands ran in processes of their own, so the test process needs this call for its own
  // use of VerifyPassword.
  bt::server::InitSecrets();
  {
    // The block closes this store before the next command opens the same database.
    bt::server::SqliteStore store(db, {});
    const auto player = store.FindPlayerByEmail("ann@example.com");
    ASSERT_TRUE(player);
    // The account holds a hash, not the password, so the two cannot be compared as text.
    EXPECT_TRUE(bt::server::VerifyPassword(player->passwordHash, "hunter2", bt::server::HashPriority::Other));
    EXPECT_EQ(player->zipCode, "78701");
    // Puts a mail in place directly, so that list-outbox has something to print.
    store.QueueMail("ann@example.com", "Your certificate", "Dear Ann", 1);
  }
  const Outcome outbox = Backend("--db " + db.string() + " list-outbox");
  EXPECT_EQ(outbox.exitCode, 0);
  EXPECT_NE(outbox.output.find("to ann@example.com"), std::string::npos) << outbox.output;
  EXPECT_NE(outbox.output.find("Dear Ann"), std::string::npos);
  const Outcome ad = Backend("--db " + db.string() + " add-ad Spring_Sale --text 'Half off rebar' --sponsor https://example.com/s");
  EXPECT_EQ(ad.exitCode, 0) << ad.output;
  EXPECT_NE(Backend("--db " + db.string() + " add-ad 'bad id' --text t --sponsor s").exitCode, 0);
  // The inner single quotes are for the shell, which would otherwise act on the brackets and angle
  // signs. Plain http, a user name before the host and a bare word are refused just like the
  // script and file links.
  for (const char* link : {"'javascript:alert(1)'", "file:///etc/passwd", "'data:text/html,<form>'", "//evil.example/",
                           "http://example.com/", "https://a@evil.example/", "s"}) {
    // The id is that of the ad stored above, so a refused link that was written after all would
    // show in the check that follows.
    const Outcome refused = Backend("--db " + db.string() + " add-ad Spring_Sale --text t --sponsor " + link);
    EXPECT_NE(refused.exitCode, 0) << link;
    EXPECT_NE(refused.output.find("--sponsor must be an https link or a path of this site"), std::string::npos) << refused.output;
  }
  {
    // Opened anew to read what the separate processes left behind: the text and link of the one
    // accepted add-ad.
    bt::server::SqliteStore store(db, {});
    const auto stored = store.FindAd("Spring_Sale");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text, "Half off rebar");
    EXPECT_EQ(stored->sponsorUrl, "https://example.com/s");
  }
  // Without a subcommand the program is to serve, and for that it demands an API key.
  const Outcome noKey = Backend("--db " + db.string() + " --port 0");
  EXPECT_EQ(noKey.exitCode, 2);
  EXPECT_NE(noKey.output.find("--api-key"), std::string::npos);
  // SQLite can keep -wal and -shm files next to the database. Calling remove on a file that does
  // not exist only returns false, so it does not matter which are there.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
}

TEST(CommandLine, AddUserMakesTheMissingDataFolderForItsOwnerOnly) {
  // Two levels are missing, the random folder and "backend" inside it, so the command has to make
  // both.
  const auto folder =
      std::filesystem::temp_directory_path() / ("bt-cli-" + std::to_string(std::random_device{}())) / "backend";
  const auto db = folder / "accounts.db";
  // A "-" in place of the password makes the command read it from standard input, here the piped
  // line "hunter2".
  const Outcome added =
      Backend("--db " + db.string() + " add-user ann@example.com - --first Ann --last Lee --zip 78701", "hunter2");
  ASSERT_EQ(added.exitCode, 0) << added.output;
  // Piped in, the password is read without a prompt.
  EXPECT_EQ(added.output.find("Password"), std::string::npos) << added.output;
  const auto perms = std::filesystem::status(folder).permissions();
  // The mask keeps only the read, write and execute bits, which must come to 0700: everything for
  // the owner, nothing for group or others.
  EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
  // Deletes from the random folder down, since removing `folder` alone would leave its parent
  // behind.
  std::filesystem::remove_all(folder.parent_path());
}

TEST(CommandLine, AddUserRefusesAnEmptyPasswordAnAddressThatIsNoEmailAndAZipCodeThatIsNone) {
  struct Case {
    const char* arguments;
    const char* stdinLine;
    const char* message;
  };
  // The rows with a bad address also have the bad ZIP code 1, yet the message about the address is
  // the one expected. "7870a" has the right length but a letter, and "787011" is one digit too
  // long.
  const Case cases[] = {
      {"ann@example.com - --first Ann --last Lee --zip 78701", "", "the password is empty"},
      {"ann@example.com '' --first Ann --last Lee --zip 78701", nullptr, "the password is empty"},
      {"notanemail pw --first Ann --last Lee --zip 1", nullptr, "\"notanemail\" is not an e-mail address"},
      {"ann@localhost pw --first Ann --last Lee --zip 1", nullptr, "\"ann@localhost\" is not an e-mail address"},
      {"'ann lee@example.com' pw --first Ann --last Lee --zip 1", nullptr, "is not an e-mail address"},
      {"ann@example.com pw --first Ann --last Lee --zip 1", nullptr, "\"1\" is not a ZIP code of five digits"},
      {"ann@example.com pw --first Ann --last Lee --zip 7870a", nullptr, "\"7870a\" is not a ZIP code of five digits"},
      {"ann@example.com pw --first Ann --last Lee --zip 787011", nullptr, "\"787011\" is not a ZIP code of five digits"},
  };
  const auto db = std::filesystem::temp_directory_path() / ("bt-cli-" + std::to_string(std::random_device{}()) + ".db");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = Backend("--db " + db.string() + " add-user " + c.arguments, c.stdinLine);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
  // All cases name the same file, so its absence shows that not one refused run got as far as
  // creating the database.
  EXPECT_FALSE(std::filesystem::exists(db));
}

TEST(CommandLine, ExitsWithZeroOneOrTwoAsItsHelpSays) {
  struct Case {
    std::string arguments;
    int exitCode;
    const char* message;
  };
  // Status 2 stands for a command line that cannot be accepted, such as port 70000, which is above
  // the highest port, 65535. Status 1 is for a well-formed command that fails while running: no
  // folder can be made under /proc, so the last database cannot be opened.
  const Case cases[] = {
      {"--help", 0, "Exit status: 0"},
      {"--version", 0, "bridgetrades-backend 0."},
      {"", 2, "a database is required (--database or --db)"},
      {"--api-key k", 2, "a database is required (--database or --db)"},
      {"--db x.db --bogus", 2, "--bogus"},
      {"--db x.db --port 70000", 2, "--port"},
      {"--db x.db --api-key k --serve-game /proc/no/such/folder", 2, "--serve-game: Directory does not exist: /proc/no/such/folder"},
      {"--db x.db add-user ann@example.com", 2, "Run with --help"},
      {"--db /proc/no/such/folder/x.db add-user ann@example.com pw --first A --last B --zip 78701", 1, "bridgetrades-backend: "},
  };
  for (const Case& c : cases) {
    // Names the arguments in a failure message, as all the cases share the same two checks.
    SCOPED_TRACE(c.arguments);
    const Outcome run = Backend(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

}  // namespace
