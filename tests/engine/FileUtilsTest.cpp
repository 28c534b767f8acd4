/*
 * Checks how FileUtils turns asset names into paths and reads files, against real files in a
 * temporary folder. Names go through two barriers: the text of the name must not lead out of the
 * asset folder, and neither may the place it resolves to through symlinks. A refused name gives an
 * empty path and a log line, while a file that is missing or of the wrong kind is reported only
 * through the return value and the reason text. Output strings are filled with "stale" before
 * calls that must fail, to show that a failure empties them.
 */
#include "engine/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "harness/TempDir.h"
#include "harness/LogCapture.h"

using engine::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset root is static state shared with other tests, so the old one is kept and put
        // back in TearDown.
        previous_ = FileUtils::assetRoot();
        FileUtils::setAssetRoot(root_.path());
    }
    void TearDown() override { FileUtils::setAssetRoot(previous_); }

    testing_support::TempDir root_;
    std::string previous_;
};

TEST_F(FileUtilsTest, NamesInsideTheFolderResolveUnderIt) {
    // Dots matter only when a whole part of the path is "..", so "..png", "..." and "a..b.png" are
    // plain names. None of these files exist: resolving a name does not need the file, and "./" is
    // kept as written.
    const char* names[] = {"a.png", "sub/b.png", "./c.png", "a..b.png", "..png", "...", "x/.../y",
                           "sounds/tap.mp3", "dir/"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        testing_support::LogCapture log;
        EXPECT_EQ(FileUtils::fullPathFor(name), root_.path() + "/" + name);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(FileUtilsTest, NamesLeavingTheFolderAreRefusedAndLogged) {
    // A ".." part is refused even where the path would stay inside, as in "a/../b", and
    // backslashes count as separators too. The last name has a zero byte after "a", so its length
    // of 10 is given; without it the string would end there.
    const std::string names[] = {"",         "/etc/passwd", "..",          "../x.png",
                                 "a/../b",   "a/..",        "a/b/../../c", "..\\x.png",
                                 "a\\..\\b", "\\x.png",     "./../x",      std::string("a\0/../../x", 10)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        testing_support::LogCapture log;
        EXPECT_EQ(FileUtils::fullPathFor(name), "");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("FileUtils: refused"), std::string::npos);
    }
}

TEST_F(FileUtilsTest, ReadsBytesOfFilesInTheFolderOnly) {
    // Holds a zero byte and bytes that are not text. The length is given because the literal would
    // otherwise be cut at the zero.
    const std::string bytes("pic\0\xff\x01 data", 11);
    ::mkdir((root_ / "sub").c_str(), 0755);
    testing_support::writeFile(root_ / "sub/pic.bin", bytes);
    testing_support::writeFile(root_ / "empty.txt", "");
    // A real file just outside the asset folder must stay out of reach.
    testing_support::TempDir outside;
    testing_support::writeFile(outside / "secret.txt", "secret");
    // Climbs one level and goes down into the other temporary folder, which works only if the two
    // lie side by side.
    const std::string escape = "../" + outside.path().substr(outside.path().rfind('/') + 1) + "/secret.txt";
    // Proves that the path leads to a real file, so the failures below come from the refusal and
    // not from a missing file.
    ASSERT_TRUE(testing_support::fileExists(root_.path() + "/" + escape));

    testing_support::LogCapture log;
    std::string out = "stale";
    EXPECT_TRUE(FileUtils::readBytes("sub/pic.bin", out));
    EXPECT_EQ(out, bytes);
    EXPECT_TRUE(FileUtils::exists("sub/pic.bin"));
    // An empty file is a success; only the return value tells it from a failure, which leaves out
    // empty as well.
    EXPECT_TRUE(FileUtils::readBytes("empty.txt", out));
    EXPECT_EQ(out, "");

    out = "stale";
    EXPECT_FALSE(FileUtils::readBytes("missing.png", out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(FileUtils::exists("missing.png"));
    EXPECT_FALSE(FileUtils::exists("sub"));  // a folder is not a file
    out = "stale";
    EXPECT_FALSE(FileUtils::readBytes("sub", out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(log.lines().empty()) << "a missing file is the caller's to report";

    out = "stale";
    EXPECT_FALSE(FileUtils::readBytes(escape, out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(FileUtils::exists(escape));
    EXPECT_FALSE(FileUtils::readBytes(outside / "secret.txt", out));
    // One line for each refused call: readBytes and exists with the climbing name, and readBytes
    // with the absolute path.
    EXPECT_EQ(log.count("FileUtils: refused"), 3u);
}

TEST_F(FileUtilsTest, RootWithoutTrailingSlashesAndEmptyRoot) {
    // Slashes at the end are cut off, so joining adds exactly one. The root "/" still gives
    // "/x.png", and an empty root leaves the name relative while ".." stays refused.
    FileUtils::setAssetRoot(root_.path() + "//");
    EXPECT_EQ(FileUtils::assetRoot(), root_.path());
    EXPECT_EQ(FileUtils::fullPathFor("x.png"), root_.path() + "/x.png");
    FileUtils::setAssetRoot("/");
    EXPECT_EQ(FileUtils::fullPathFor("x.png"), "/x.png");
    FileUtils::setAssetRoot("");
    EXPECT_EQ(FileUtils::fullPathFor("x.png"), "x.png");
    EXPECT_EQ(FileUtils::fullPathFor("../x.png"), "");
}

}  // namespace

namespace {

TEST_F(FileUtilsTest, OnlyRegularFilesAreReadAndNothingWaitsOnAFifo) {
    // Nobody writes to this FIFO, so a plain blocking open for reading would hang; that the test
    // finishes at all is part of the check.
    ASSERT_EQ(::mkfifo((root_ / "pipe.plist").c_str(), 0644), 0);
    ::mkdir((root_ / "folder.png").c_str(), 0755);
    // A sparse file past the size bound costs nothing to make and must not be read.
    testing_support::writeFile(root_ / "huge.json", "");
    // One byte above the bound, the smallest size that must be turned down.
    ASSERT_EQ(::truncate((root_ / "huge.json").c_str(), static_cast<off_t>(FileUtils::kMaxFileBytes) + 1), 0);
    struct Case {
        const char* label;
        std::string path;
        const char* reason;
        // Expected from isRegularFile, which looks at the kind and not the size: the huge file is
        // regular and still not read.
        bool regular;
    };
    const Case cases[] = {
        {"fifo", root_ / "pipe.plist", "a FIFO", false},
        {"folder", root_ / "folder.png", "a folder", false},
        {"device", "/dev/zero", "a device", false},
        {"too large", root_ / "huge.json", "larger than 64 MiB", true},
        {"missing", root_ / "missing.json", "missing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testing_support::LogCapture log;
        std::string out = "stale", why;
        // readPath takes a path as it stands, without the asset folder rules, which is why
        // /dev/zero can be tried here.
        EXPECT_FALSE(FileUtils::readPath(c.path, out, &why));
        EXPECT_EQ(out, "");
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(FileUtils::isRegularFile(c.path), c.regular);
        EXPECT_TRUE(log.lines().empty()) << "the caller writes the one log line";
    }
    std::string out, why;
    // The same reason must come through when the file is asked for by its asset name.
    EXPECT_FALSE(FileUtils::readBytes("pipe.plist", out, &why));
    EXPECT_NE(why.find("a FIFO"), std::string::npos);
    EXPECT_FALSE(FileUtils::exists("pipe.plist"));
}

TEST_F(FileUtilsTest, SymlinksResolveInsideTheFolderOrAreRefused) {
    testing_support::TempDir outside;
    testing_support::writeFile(outside / "secret.txt", "secret");
    testing_support::writeFile(root_ / "real.txt", "inside");
    ::mkdir((root_ / "sub").c_str(), 0755);
    ASSERT_EQ(::symlink((outside / "secret.txt").c_str(), (root_ / "out.txt").c_str()), 0);
    ASSERT_EQ(::symlink(outside.path().c_str(), (root_ / "outdir").c_str()), 0);
    // A relative target is resolved from the folder of the link, so this leads from sub/ to
    // real.txt in the root. The ".." is allowed here because it is in the link and not in the name
    // asked for.
    ASSERT_EQ(::symlink("../real.txt", (root_ / "sub/in.txt").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/zero", (root_ / "zero.png").c_str()), 0);

    testing_support::LogCapture log;
    std::string out;
    EXPECT_TRUE(FileUtils::readBytes("sub/in.txt", out));
    EXPECT_EQ(out, "inside");
    EXPECT_TRUE(log.lines().empty());
    for (const char* name : {"out.txt", "outdir/secret.txt", "zero.png"}) {
        SCOPED_TRACE(name);
        out = "stale";
        EXPECT_EQ(FileUtils::fullPathFor(name), "");
        EXPECT_FALSE(FileUtils::readBytes(name, out));
        EXPECT_EQ(out, "");
    }
    // Three names, each refused once by fullPathFor and once by readBytes.
    EXPECT_EQ(log.count("resolves outside the asset folder"), 6u);
    // A folder reached through a symlink of its own is still the asset folder.
    testing_support::TempDir links;
    ASSERT_EQ(::symlink(root_.path().c_str(), (links / "assets").c_str()), 0);
    // Resolved files lie under the real folder, not under the link's path, so the root has to be
    // resolved as well before the two are compared.
    FileUtils::setAssetRoot(links / "assets");
    EXPECT_TRUE(FileUtils::readBytes("real.txt", out));
    EXPECT_EQ(out, "inside");
}

}  // namespace
