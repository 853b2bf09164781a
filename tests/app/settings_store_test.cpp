// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <optional>
#include <thread>

namespace korvalo {
namespace {

using Table = std::vector<std::string>;

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QStringList FilesIn(const QString& dir) {
  return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void WriteTable(SettingsStore& store, const Table& table) {
  store.OpenKey(kHighScoreKey);
  for (std::size_t i = 0; i < table.size(); ++i) store.WriteString(std::to_string(i + 1), table[i]);
}

Table ReadTable(SettingsStore& store) {
  Table t;
  store.OpenKey(kHighScoreKey);
  for (int n = 1; n <= kHighScorePlaces && store.ValueExists(std::to_string(n)); ++n) {
    t.push_back(store.ReadString(std::to_string(n)));
  }
  return t;
}

// A folder of its own for each test, with the table in Hollwick/Korvalo.ini inside.
struct StoreFolder {
  StoreFolder() {
    // Open to others, so that a test running as root can act as an ordinary user in it.
    ::chmod(QFile::encodeName(temp.path()).constData(), 0755);
    QDir(temp.path()).mkpath("Hollwick");
  }
  QString Folder() const { return temp.path() + "/Hollwick"; }
  QString Ini() const { return Folder() + "/Korvalo.ini"; }
  QTemporaryDir temp;
};

const Table kOldTable{"Anna}1250", "Bob}800", "Cid}70"};

TEST(QtSettingsStore, KeepsTheTableInTheUsersConfigurationFolderUnderTheGamesKey) {
  StoreFolder f;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, f.temp.path());
  {
    QtSettingsStore store;
    WriteTable(store, {"Anna}1250", "a}b}70"});
    EXPECT_EQ(store.Location(), f.Ini());
  }
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));

  EXPECT_EQ(Bytes(f.Ini()), "[2.0]\nHigh\\1=Anna}1250\nHigh\\2=a}b}70\n");
  QtSettingsStore again(f.Ini());
  EXPECT_EQ(ReadTable(again), (Table{"Anna}1250", "a}b}70"}));
}

// The file is QSettings' own: the game reads tables that QSettings wrote, and QSettings (which
// reads the game's other settings from the same file) reads the table the game wrote.
TEST(QtSettingsStore, SharesItsFileFormatWithQSettings) {
  StoreFolder f;
  const Table names{"Jörg Großmann}10",      "a, b}9",
                    "\"Zitat\"; x=y}8",      "back\\slash}7",
                    "@ByteArray(x)}6",       "@@}5",
                    "  Leerzeichen  }4",     "}3",
                    "[2.0]\ttab\x01f\x7f}2", std::string(255, 'W') + "}1"};
  const QString byQt = f.temp.path() + "/qt.ini";
  {
    QSettings qt(byQt, QSettings::IniFormat);
    qt.setValue("2.0/Zugangscode", "geheim");
    for (std::size_t i = 0; i < names.size(); ++i) {
      qt.setValue(QString("2.0/High/%1").arg(i + 1), QString::fromStdString(names[i]));
    }
  }
  QtSettingsStore reader(byQt);
  EXPECT_EQ(ReadTable(reader), names);

  {
    QtSettingsStore writer(byQt);
    Table reversed(names.rbegin(), names.rend());
    WriteTable(writer, reversed);
  }
  QSettings qt(byQt, QSettings::IniFormat);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(qt.value(QString("2.0/High/%1").arg(i + 1)).toString().toStdString(),
              names[names.size() - 1 - i]);
  }
  EXPECT_EQ(qt.value("2.0/Zugangscode").toString(), "geheim") << "the game's other settings stay";
}

// Qt saves into a new file and renames it over the old one. A second link to the old file shows
// it: a file rewritten in place would change under both names.
TEST(QtSettingsStore, SavesIntoANewFileAndRenamesItOverTheOld) {
  StoreFolder f;
  QtSettingsStore store(f.Ini());
  WriteTable(store, kOldTable);
  const QByteArray old = Bytes(f.Ini());
  const QString witness = f.temp.path() + "/witness.ini";
  ASSERT_EQ(::link(QFile::encodeName(f.Ini()).constData(), QFile::encodeName(witness).constData()),
            0);

  store.OpenKey(kHighScoreKey);
  store.WriteString("4", "Dora}60");

  EXPECT_EQ(Bytes(witness), old) << "the old file was written in place";
  EXPECT_EQ(Bytes(f.Ini()), old + "High\\4=Dora}60\n");
  EXPECT_EQ(FilesIn(f.Folder()), QStringList{"Korvalo.ini"}) << "no temporary file or lock left";
}

// A game killed at any moment while saving leaves a whole table: every place holds one of the
// two results it was saving, none is cut short, nothing is lost.
TEST(QtSettingsStore, AGameKilledWhileSavingLeavesAWholeTable) {
  StoreFolder f;
  const auto tableOf = [](char c) {
    Table t;
    for (int n = 1; n <= kHighScorePlaces; ++n)
      t.push_back(std::string(200, c) + "}" + std::to_string(n));
    return t;
  };
  const Table a = tableOf('A');
  const Table b = tableOf('B');
  {
    QtSettingsStore store(f.Ini());
    WriteTable(store, a);
  }
  const qint64 wholeSize = Bytes(f.Ini()).size();  // both tables are of the same length

  for (int attempt = 0; attempt < 25; ++attempt) {
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      QtSettingsStore store(f.Ini());
      for (int round = 0;; round = 1 - round) WriteTable(store, round == 0 ? b : a);
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(2000 + QRandomGenerator::global()->bounded(20000)));
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);

    SCOPED_TRACE("attempt " + std::to_string(attempt));
    ASSERT_EQ(Bytes(f.Ini()).size(), wholeSize);
    QtSettingsStore after(f.Ini());
    const Table table = ReadTable(after);
    ASSERT_EQ(table.size(), a.size());
    for (std::size_t n = 0; n < table.size(); ++n) {
      ASSERT_TRUE(table[n] == a[n] || table[n] == b[n]) << table[n];
    }
  }
  QtSettingsStore store(f.Ini());
  store.OpenKey(kHighScoreKey);
  store.WriteString("1", "Ende}1");
  QtSettingsStore fresh(f.Ini());
  EXPECT_EQ(ReadTable(fresh).front(), "Ende}1");
}

// Another game saving its entry replaces the file again and again while this game reads the
// table (its first look at the end of a game, or the high-score view): every read finds the whole
// table, never an empty one, and never a place that is there and then is not.
TEST(QtSettingsStore, ReadsWhileAnotherGameSavesFindTheWholeTable) {
  StoreFolder f;
  Table a, b;
  for (int n = 1; n <= kHighScorePlaces; ++n) {
    a.push_back("A" + std::to_string(n) + "}" + std::to_string(1100 - 100 * n));
    b.push_back("B" + std::to_string(n) + "}" + std::to_string(1100 - 100 * n));
  }
  {
    QtSettingsStore store(f.Ini());
    WriteTable(store, a);
  }
  const pid_t saver = ::fork();
  ASSERT_GE(saver, 0);
  if (saver == 0) {
    QtSettingsStore store(f.Ini());
    for (int round = 0;; round = 1 - round) WriteTable(store, round == 0 ? b : a);
  }

  // Each look reads the file twice per place; a read that asked first whether the file exists
  // went wrong about once in 10 000 reads here.
  QtSettingsStore reader(f.Ini());
  int wrongLooks = 0;
  std::string firstWrong;
  for (int look = 0; look < 5'000; ++look) {
    try {
      const Table table = ReadTable(reader);
      bool whole = table.size() == a.size();
      for (std::size_t n = 0; whole && n < table.size(); ++n)
        whole = table[n] == a[n] || table[n] == b[n];
      if (!whole && wrongLooks++ == 0) firstWrong = std::to_string(table.size()) + " places";
    } catch (const EStoreError& e) {
      if (wrongLooks++ == 0) firstWrong = e.what();
    }
  }
  ::kill(saver, SIGKILL);
  ::waitpid(saver, nullptr, 0);
  EXPECT_EQ(wrongLooks, 0) << "first: " << firstWrong;
}

// Root may write anywhere; for the scope of this object the folder's permissions bind it as
// they bind any player.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() {
    if (::geteuid() == 0) previous_ = ::setfsuid(kNobody);
  }
  ~AsOrdinaryUser() {
    if (previous_ >= 0) ::setfsuid(static_cast<uid_t>(previous_));
  }

 private:
  static constexpr uid_t kNobody = 65534;
  int previous_ = -1;
};

// The ways a save can fail: a folder that cannot be written, and a disk that fills up while the
// new file is written.
enum class Failure { ReadOnlyFolder, FullDisk };

class Unwritable {
 public:
  // `fileLimit`: the largest file the full disk still takes.
  Unwritable(Failure failure, const QString& folder, qint64 fileLimit)
      : failure_(failure), folder_(folder) {
    if (failure_ == Failure::ReadOnlyFolder) {
      ::chmod(QFile::encodeName(folder_).constData(), 0555);
      user_.emplace();
    } else {
      // Writes past this size fail as on a full disk; the signal would end the test program.
      previousSignal_ = ::signal(SIGXFSZ, SIG_IGN);
      ::getrlimit(RLIMIT_FSIZE, &previousLimit_);
      rlimit small = previousLimit_;
      small.rlim_cur = static_cast<rlim_t>(fileLimit);
      ::setrlimit(RLIMIT_FSIZE, &small);
    }
  }
  ~Unwritable() {
    if (failure_ == Failure::ReadOnlyFolder) {
      user_.reset();
      ::chmod(QFile::encodeName(folder_).constData(), 0755);
    } else {
      ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
      ::signal(SIGXFSZ, previousSignal_);
    }
  }
  // Whether the failure really stops a write here.
  bool Effective() const {
    QFile probe(folder_ + "/probe");
    const bool written = probe.open(QIODevice::WriteOnly) &&
                         probe.write(QByteArray(4096, 'x')) == 4096 && probe.flush();
    probe.close();
    probe.remove();
    return !written;
  }

 private:
  Failure failure_;
  QString folder_;
  std::optional<AsOrdinaryUser> user_;
  rlimit previousLimit_{};
  sighandler_t previousSignal_ = SIG_DFL;
};

TEST(QtSettingsStore, ASaveThatFailsKeepsTheOldTableAndSaysSoInGerman) {
  for (Failure failure : {Failure::ReadOnlyFolder, Failure::FullDisk}) {
    SCOPED_TRACE(failure == Failure::ReadOnlyFolder ? "read-only folder" : "full disk");
    StoreFolder f;
    const Table old{"Anna}1250", std::string(250, 'B') + "}800"};
    {
      QtSettingsStore store(f.Ini());
      WriteTable(store, old);
    }
    const QByteArray oldBytes = Bytes(f.Ini());
    ::chmod(QFile::encodeName(f.Ini()).constData(), 0666);  // the file itself stays writable
    {
      Unwritable unwritable(failure, f.Folder(), oldBytes.size() + 10);
      ASSERT_TRUE(unwritable.Effective());
      QtSettingsStore store(f.Ini());
      store.OpenKey(kHighScoreKey);
      // A place that is taken and one that is free: both stay as they were.
      for (const char* place : {"1", "3"}) {
        try {
          store.WriteString(place, std::string(250, 'N') + "}2000");
          ADD_FAILURE() << "the save of place " << place << " was reported as done";
        } catch (const EStoreWriteError& e) {
          const std::string message = e.what();
          EXPECT_NE(message.find("Ihr Eintrag konnte nicht in die Highscoreliste geschrieben"),
                    std::string::npos)
              << message;
          EXPECT_NE(message.find(f.Ini().toStdString()), std::string::npos) << message;
          EXPECT_NE(message.find("Die gespeicherte Liste bleibt, wie sie war"), std::string::npos);
        }
      }
      EXPECT_EQ(ReadTable(store), old) << "an unsaved value is read back";
    }
    EXPECT_EQ(Bytes(f.Ini()), oldBytes);
    QtSettingsStore fresh(f.Ini());
    EXPECT_EQ(ReadTable(fresh), old);

    // Once the table can be saved again, the next save holds only what was meant.
    fresh.OpenKey(kHighScoreKey);
    fresh.WriteString("3", "Cid}70");
    QtSettingsStore later(f.Ini());
    EXPECT_EQ(ReadTable(later), (Table{old[0], old[1], "Cid}70"}));
  }
}

TEST(QtSettingsStore, ATableThatCannotBeReadIsNotSavedOver) {
  StoreFolder f;
  {
    QtSettingsStore store(f.Ini());
    WriteTable(store, kOldTable);
  }
  const QByteArray old = Bytes(f.Ini());
  ::chmod(QFile::encodeName(f.Folder()).constData(), 0777);
  ::chmod(QFile::encodeName(f.Ini()).constData(), 0200);
  {
    AsOrdinaryUser user;
    ASSERT_FALSE(QFile(f.Ini()).open(QIODevice::ReadOnly));
    QtSettingsStore store(f.Ini());
    store.OpenKey(kHighScoreKey);
    EXPECT_FALSE(store.ValueExists("1")) << "it reads as an empty table";
    EXPECT_THROW(store.WriteString("1", "Neu}1"), EStoreWriteError);
  }
  ::chmod(QFile::encodeName(f.Ini()).constData(), 0644);
  EXPECT_EQ(Bytes(f.Ini()), old);
}

TEST(QtSettingsStore, AValueOfAnotherTypeCannotBeReadAsText) {
  StoreFolder f;
  Put(f.Ini(),
      "[2.0]\nHigh\\1=Anna}1250\nHigh\\2=@ByteArray(Bob}800)\nHigh\\3=a, b}70\n"
      "High\\4=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nHigh\\5=@Invalid()\n");
  QtSettingsStore store(f.Ini());
  store.OpenKey(kHighScoreKey);
  EXPECT_EQ(store.ReadString("1"), "Anna}1250");
  for (const char* name : {"2", "3", "4", "5"}) {
    EXPECT_TRUE(store.ValueExists(name));
    try {
      store.ReadString(name);
      ADD_FAILURE() << name << " was read as text";
    } catch (const EStoreError& e) {
      EXPECT_EQ(e.what(), "Ungültiger Datentyp für '" + std::string(name) + "'");
    }
  }
}

// Whatever lies in the file, reading it ends in text or EStoreError, and the next save works.
TEST(QtSettingsStore, AGarbledFileIsReadAsFarAsItGoesAndSavedOver) {
  StoreFolder f;
  std::vector<QByteArray> garbled{
      QByteArray("\0\0\0[\0=\xff\xfe\n=\n[2.0]\nHigh\\1\n", 24),
      "[2.0\nHigh\\1=\"no end\n[",
      "[2.0]\nHigh\\1=@Variant(\xff\xff\xff\xff\x7f garbage)\nHigh\\2=@DateTime(\x01)\n",
      "[2.0]\nHigh\\1=Anna}1250\n[broken\nzzz\n;;;\n===\n",
  };
  QRandomGenerator random(4711);
  for (int i = 0; i < 40; ++i) {
    QByteArray noise(static_cast<int>(random.bounded(300)), '\0');
    for (char& c : noise) c = static_cast<char>(random.bounded(256));
    garbled.push_back(i % 2 == 0 ? noise : "[2.0]\nHigh\\1=@Variant(" + noise + ")\n");
  }
  for (const QByteArray& bytes : garbled) {
    Put(f.Ini(), bytes);
    QtSettingsStore store(f.Ini());
    store.OpenKey(kHighScoreKey);
    for (int n = 1; n <= kHighScorePlaces; ++n) {
      if (!store.ValueExists(std::to_string(n))) continue;
      try {
        store.ReadString(std::to_string(n));
      } catch (const EStoreError&) {
      }
    }
    store.WriteString("1", "Neu}1");
    QtSettingsStore fresh(f.Ini());
    fresh.OpenKey(kHighScoreKey);
    std::string read;
    try {
      read = fresh.ReadString("1");
    } catch (const EStoreError& e) {
      read = e.what();
    }
    ASSERT_EQ(read, "Neu}1") << bytes.toHex().toStdString();
  }
}

}  // namespace
}  // namespace korvalo
