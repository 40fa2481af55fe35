// Files under faults: full disks, read-only folders, files gone or replaced after the dialog,
// damaged and huge files. Nothing crashes, a good file is never replaced by a half-written one,
// and every failure says which file and why.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "core/files/ini_file.h"
#include "core/shell/application.h"
#include "support/file_size_limit.h"
#include "support/scratch_disk.h"
#include "unit/files/settings_file_fixture.h"

namespace q6 {
namespace {

namespace fs = std::filesystem;

// The four ways a save can fail. FaultyFolder maps each one to the errno text that the report must
// contain.
enum class Fault { FullDisk, ReadOnlyFolder, FolderGone, DirectoryInPlace };

std::string NameOf(Fault fault) {
  switch (fault) {
    case Fault::FullDisk:
      return "full disk";
    case Fault::ReadOnlyFolder:
      return "read-only folder";
    case Fault::FolderGone:
      return "folder removed";
    case Fault::DirectoryInPlace:
      return "file replaced by a folder";
  }
  // Reached only for a value outside the four cases, and gives an empty name.
  return {};
}

// A folder in which writing the file at `relative` fails in the way `fault` describes, the
// good bytes already in it. A full disk and, for root, a read-only folder are a tmpfs of their
// own.
class FaultyFolder {
 public:
  FaultyFolder(const fs::path& folder, Fault fault, const std::string& goodBytes,
               const fs::path& relative = "target")
      : file_(folder / relative), disk_(folder) {
    // Root passes permission checks, so a read-only folder for root needs a tmpfs that can be
    // remounted read-only; a full disk needs the tmpfs in every case.
    const bool needsDisk =
        fault == Fault::FullDisk || (fault == Fault::ReadOnlyFolder && ::geteuid() == 0);
    if (needsDisk && !disk_.mounted()) {
      whyNot_ = disk_.whyNot();
      // Without the tmpfs, the folder is left unprepared and whyNot_ tells the test to skip this
      // case.
      return;
    }
    fs::create_directories(file_.parent_path());
    // The good bytes are written before the fault is set up, so the test can check that they
    // survive a failed save; a folder in place of the file gets no bytes.
    if (fault != Fault::DirectoryInPlace) std::ofstream(file_, std::ios::binary) << goodBytes;
    switch (fault) {
      case Fault::FullDisk:
        disk_.fill();
        reason_ = std::strerror(ENOSPC);
        break;
      case Fault::ReadOnlyFolder:
        if (disk_.mounted()) {
          // A failed remount is noted in whyNot_, but the reason is still set.
          if (!disk_.makeReadOnly()) whyNot_ = "cannot remount the tmpfs read-only";
          reason_ = std::strerror(EROFS);
        } else {
          // The owner may list and enter the folder but not create in it, so neither the file nor
          // a temporary file beside it can be written.
          fs::permissions(file_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
          reason_ = std::strerror(EACCES);
        }
        break;
      case Fault::FolderGone:
        fs::remove_all(file_);
        // The target now lies in a subfolder that does not exist.
        file_ = file_.parent_path() / "gone" / file_.filename();
        reason_ = std::strerror(ENOENT);
        break;
      case Fault::DirectoryInPlace:
        // The directory takes the file's own path.
        fs::create_directories(file_);
        reason_ = std::strerror(EISDIR);
        break;
    }
  }
  ~FaultyFolder() {
    // Gives the owner full rights back so the scratch folder can be removed. Errors are ignored
    // instead of thrown, such as a missing parent after FolderGone.
    std::error_code ignored;
    fs::permissions(file_.parent_path(), fs::perms::owner_all, ignored);
  }

  const std::string& whyNot() const { return whyNot_; }
  const fs::path& file() const { return file_; }
  const std::string& reason() const { return reason_; }
  // What the folder holds besides the filler of a full disk.
  std::vector<std::string> names() const {
    // Used to check that a failed save leaves only the original file, with no temporary file
    // beside it.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(file_.parent_path()))
      if (entry.path().filename() != ".filler") names.push_back(entry.path().filename().string());
    return names;
  }

 private:
  fs::path file_;
  test::ScratchDisk disk_;
  std::string whyNot_;
  std::string reason_;
};

// A file far larger than the memory, holding no data blocks on the disk.
void SparseFile(const fs::path& file, std::uintmax_t size) {
  // Creates the file empty, then resize_file extends it without writing data, so 1 << 40 bytes
  // take no blocks.
  std::ofstream{file};
  fs::resize_file(file, size);
}
constexpr std::uintmax_t kTerabyte = std::uintmax_t{1} << 40;

class FileFaultTest : public test::SettingsFileTest {
 protected:
  // The one new message names the file and the reason.
  void expectReported(std::size_t before, const fs::path& file, const std::string& reason) {
    // Exactly one new message. Printing the whole list shows any stray messages when this fails.
    ASSERT_EQ(platform.messages.size(), before + 1) << ::testing::PrintToString(platform.messages);
    const std::string& message = platform.messages.back();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(reason), std::string::npos) << message;
  }
};

TEST_F(FileFaultTest, AFailedSaveKeepsTheGoodFileAndSaysWhichFileAndWhy) {
  struct Writer {
    const char* what;
    std::function<void(const std::string&)> save;
  };
  // Four writers. The error list goes through its menu item, fed a queued save-dialog answer and a
  // yes to the confirmation.
  const std::vector<Writer> writers = {
      {"profile", [this](const std::string& file) { form.SaveDimmProfile(file); }},
      {"device settings", [this](const std::string& file) { form.SaveDeviceSettings(file); }},
      {"product data", [this](const std::string& file) { form.SaveProductData(file); }},
      {"error list",
       [this](const std::string& file) {
         platform.saveAnswers = {file};
         platform.confirmAnswers = {true};
         form.frame.Fehlerdateispeichern1.click();
       }},
  };
  const std::string good = "[Options]\r\nWT_P_Red1:=10\r\n";
  std::string skipped;
  // Numbers a fresh subfolder for each of the sixteen writer and fault pairs, so no case sees
  // another's leftovers.
  int folder = 0;
  for (const Writer& writer : writers) {
    for (const Fault fault :
         {Fault::FullDisk, Fault::ReadOnlyFolder, Fault::FolderGone, Fault::DirectoryInPlace}) {
      SCOPED_TRACE(std::string(writer.what) + ", " + NameOf(fault));
      // The error list is saved under an .xls name, so its target carries that extension.
      const bool xls = writer.what == std::string("error list");
      const FaultyFolder faulty(platform.dir.path() / std::to_string(++folder), fault, good,
                                xls ? "target.xls" : "target");
      if (!faulty.whyNot().empty()) {
        // Skipped cases are collected, and the loop goes on with the rest.
        skipped += NameOf(fault) + ": " + faulty.whyNot() + "; ";
        continue;
      }
      const fs::path& target = faulty.file();
      const auto before = platform.messages.size();
      writer.save(faulty.file().string());
      expectReported(before, target, faulty.reason());
      // Only these two faults leave a good file at the target; after FolderGone or
      // DirectoryInPlace, only the report is checked.
      if (fault == Fault::FullDisk || fault == Fault::ReadOnlyFolder) {
        EXPECT_EQ(bytesOf(target), good) << "the good file stays as it was";
        EXPECT_EQ(faulty.names(), std::vector<std::string>{target.filename().string()})
            << "no temporary file is left behind";
      }
    }
  }
  // Says which cases were left out for want of root; the others have run.
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST_F(FileFaultTest, AFileThatCannotBeLoadedChangesNothingAndSaysWhichFileAndWhy) {
  struct Reader {
    const char* what;
    std::function<void(const std::string&)> load;
  };
  const std::vector<Reader> readers = {
      {"profile", [this](const std::string& file) { form.LoadDimmProfile(file); }},
      {"device settings", [this](const std::string& file) { form.LoadDeviceSettings(file); }},
      {"product data", [this](const std::string& file) { form.LoadProductData(file); }},
  };
  std::string garbage;
  // 7919 is odd, so i * 7919 mod 256 runs through all 256 byte values in every 256 steps. The 4096
  // bytes therefore hold each value sixteen times, NUL and control bytes included.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) % 256);
  const std::string damaged = path("damaged");
  std::ofstream(damaged, std::ios::binary) << garbage;
  const std::string folder = path("a folder");
  fs::create_directories(folder);
  const std::string huge = path("huge");
  SparseFile(huge, kTerabyte);
  // Known values and the panel text are taken before the loads, so each failed load can be shown
  // to change none of them.
  c.UdWt1.setValue(55);
  c.UdUAcVorStart.setValue(170);
  const std::string panel = filePanel();

  for (const Reader& reader : readers) {
    // Each reader meets three bad files: a damaged one, a folder, and a sparse file of a terabyte.
    for (const auto& [name, reason] : {std::pair{damaged, std::string("keine Textdatei")},
                                       std::pair{folder, std::string(std::strerror(EISDIR))},
                                       std::pair{huge, std::string("zu groß")}}) {
      SCOPED_TRACE(std::string(reader.what) + ", " + reason);
      const auto before = platform.messages.size();
      reader.load(name);
      expectReported(before, name, reason);
      EXPECT_EQ(c.UdWt1.value(), 55);
      EXPECT_EQ(c.UdUAcVorStart.value(), 170);
      EXPECT_EQ(filePanel(), panel);
    }
  }
  // Nor is a damaged or a huge file overwritten by a save.
  form.SaveDimmProfile(damaged);
  EXPECT_TRUE(bytesOf(damaged) == garbage);
  EXPECT_NE(platform.messages.back().find("keine Textdatei"), std::string::npos);
  form.SaveDimmProfile(huge);
  EXPECT_EQ(fs::file_size(huge), kTerabyte);
  EXPECT_NE(platform.messages.back().find("zu groß"), std::string::npos);
}

TEST_F(FileFaultTest, AProfileOfTenThousandLinesLoadsAndSavesKeepingThemAll) {
  // Ten thousand keys the program does not use come first, and one it does comes last; the save
  // must keep them all.
  std::string text = "[Options]\n";
  for (int i = 0; i < 10000; ++i)
    text += "Notiz" + std::to_string(i) + ":=" + std::to_string(i) + "\n";
  text += "WT_P_Red2:=40\n";
  const std::string name = file("long.ini", text);

  ASSERT_TRUE(form.LoadDimmProfile(name));
  EXPECT_EQ(c.UdWt2.value(), 40);
  c.UdWt2.setValue(45);
  form.SaveDimmProfile(name);
  const auto saved = LoadIniFile(name);
  // Keys are read with the colon that the name:=value form leaves on them.
  EXPECT_EQ(saved.ini.read("Options", "WT_P_Red2:"), "45");
  EXPECT_EQ(saved.ini.read("Options", "Notiz9999:"), "9999");
  EXPECT_TRUE(platform.messages.empty()) << ::testing::PrintToString(platform.messages);
}

TEST_F(FileFaultTest, ALineOfNearlyAMegabyteIsQuotedShortAndLoadsNothing) {
  const std::string name = path("long line.ini");
  // The file is 26 bytes under kMaxIniFileBytes: the 21 bytes before the value and the 17 after it
  // add 38 to kMaxIniFileBytes - 64. The whole file is therefore within the limit, and the report
  // names the key.
  std::ofstream(name, std::ios::binary)
      << "[Options]\r\nWT_Time1:=" << std::string(kMaxIniFileBytes - 64, '1')
      << "\r\nWT_P_Red1:=10\r\n";
  c.UdWt1.setValue(55);
  const std::string panel = filePanel();

  EXPECT_FALSE(form.LoadDimmProfile(name));
  ASSERT_EQ(platform.messages.size(), 1U);
  EXPECT_NE(platform.messages[0].find(name), std::string::npos);
  EXPECT_NE(platform.messages[0].find("WT_Time1:"), std::string::npos);
  // The message must stay within 200 characters beyond the file name, so the near-megabyte value
  // cannot be quoted whole.
  EXPECT_LT(platform.messages[0].size(), name.size() + 200) << "the value is shortened";
  // UdWt1 keeps 55, so nothing from the file is applied, not even the short line after the long
  // one.
  EXPECT_EQ(c.UdWt1.value(), 55);
  EXPECT_EQ(filePanel(), panel);
}

// The program settings file quendaris6.ini, over whole runs of the program.
class ProgramSettingsFaultTest : public ::testing::Test {
 protected:
  fs::path folder() const { return fs::path(platform.commonAppData) / "Tessaro GmbH"; }
  fs::path settings() const { return folder() / "quenDARIS 6.1" / "quendaris6.ini"; }
  // Builds a new program on the fake platform's services. Each run resets app before the next
  // start() replaces services.
  TForm1& start() {
    services = std::make_unique<PlatformServices>(platform.services());
    app = std::make_unique<Application>(*services);
    app->Start();
    return app->form1();
  }
  static std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  test::FakePlatform platform;
  std::unique_ptr<PlatformServices> services;
  // Declared after services, so app is destroyed first.
  std::unique_ptr<Application> app;
};

TEST_F(ProgramSettingsFaultTest, ANonSettingsFileIsReportedAndReplacedByTheDefaults) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* reason;
  };
  for (const auto& [what, make, reason] : {
           Case{"binary garbage",
                [](const fs::path& file) {
                  std::ofstream(file, std::ios::binary)
                      << std::string("\x00\xFF\x13[Option\x00\n\x80", 10);
                },
                "keine Textdatei"},
           Case{"larger than the memory", [](const fs::path& file) { SparseFile(file, kTerabyte); },
                "zu groß"},
       }) {
    SCOPED_TRACE(what);
    platform.messages.clear();
    fs::create_directories(settings().parent_path());
    // The settings file is damaged before start(), so the program meets it while starting.
    make(settings());
    TForm1& form = start();
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_NE(platform.messages[0].find(settings().string()), std::string::npos);
    EXPECT_NE(platform.messages[0].find("gelesen"), std::string::npos);
    EXPECT_NE(platform.messages[0].find(reason), std::string::npos);
    EXPECT_TRUE(form.frame.german1.checked());
    // Starting has already replaced the damaged file with the defaults, COM1 among them.
    EXPECT_EQ(LoadIniFile(settings()).ini.read("Option", "Com"), "COM1");
    // pick(3) chooses COM4, which closing saves over the defaults without a further message.
    form.comm.CbComPort.pick(3);
    form.FormCloseQuery();
    EXPECT_EQ(LoadIniFile(settings()).ini.read("Option", "Com"), "COM4");
    EXPECT_EQ(platform.messages.size(), 1U);
    // Ends this run before the next case starts another.
    app.reset();
  }
}

TEST_F(ProgramSettingsFaultTest, AFolderInPlaceOfTheFileIsReportedOnceAndTheProgramRuns) {
  // A folder at the settings path, which can be neither read nor replaced.
  fs::create_directories(settings());
  TForm1& form = start();
  // Closing tries to save as well; the count of one shows that the failure is reported once for
  // the whole run.
  form.FormCloseQuery();
  ASSERT_EQ(platform.messages.size(), 1U);
  EXPECT_NE(platform.messages[0].find(settings().string()), std::string::npos);
  EXPECT_NE(platform.messages[0].find(std::strerror(EISDIR)), std::string::npos);
  EXPECT_TRUE(fs::is_directory(settings()));
}

TEST_F(ProgramSettingsFaultTest, AFailedSaveAtCloseKeepsTheGoodFileAndSaysWhichAndWhy) {
  const std::string good = "[Option]\r\nCom=COM2\r\nLanguage=ger\r\n";
  std::string skipped;
  for (const Fault fault : {Fault::FullDisk, Fault::ReadOnlyFolder}) {
    SCOPED_TRACE(NameOf(fault));
    platform.messages.clear();
    // The good settings file is written inside the faulty folder, so the program starts from COM2.
    const FaultyFolder faulty(folder(), fault, good, "quenDARIS 6.1/quendaris6.ini");
    if (!faulty.whyNot().empty()) {
      skipped += NameOf(fault) + ": " + faulty.whyNot() + "; ";
      continue;
    }
    TForm1& form = start();
    EXPECT_EQ(form.comm.CbComPort.text(), "COM2");
    form.comm.CbComPort.pick(3);
    form.FormCloseQuery();
    // One message for the failed save at close, naming the file and the reason, while the good
    // file's bytes stay unchanged.
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_NE(platform.messages[0].find("gespeichert"), std::string::npos);
    EXPECT_NE(platform.messages[0].find(settings().string()), std::string::npos);
    EXPECT_NE(platform.messages[0].find(faulty.reason()), std::string::npos);
    EXPECT_EQ(bytesOf(settings()), good);
    // No temporary file is left beside the settings file.
    EXPECT_EQ(faulty.names(), std::vector<std::string>{"quendaris6.ini"});
    app.reset();
  }
  // Says which cases were left out for want of root; the others have run.
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

}  // namespace
}  // namespace q6
