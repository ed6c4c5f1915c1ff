// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of reading and replacing files on real file systems: odd files in the file's place, full disks,
// permissions, owners, links, and the lock between processes.
#include "messages/Meldungen.h"
#include "platform/FileAccess.h"
#include "platform/FolderLock.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TestFiles.h"

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Follows links and gives the permission bits together with setuid, setgid and sticky. The mask
// drops the file type: a regular file with st_mode 0100640 gives 0640. A path that can't be
// examined gives 0, so a comparison with a real mode fails then too.
mode_t ModeOf(const QByteArray& path) {
    struct stat info {};
    return stat(path.constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

// Each test begins with an empty dir_, puts something at a path in it, calls ReadRegularFile,
// ReplaceFile or FolderLock, and then checks both the answer and what is left on disk. ReplaceFile
// answers with an empty optional on success and with a FileProblem otherwise, so
// "!ReplaceFile(...)" means that the save worked. Tests that depend on permissions skip themselves
// for root, and tests that need root skip themselves for other users.
class TestFileAccess : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QByteArray path(const QString& name) const { return QFile::encodeName(dir_.filePath(name)); }
    // Hidden and system entries are listed too, so a temporary or lock file left behind shows up
    // in the comparisons. Sorting makes the result independent of the order in which the file
    // system returns names.
    QStringList entries(const QString& folder = {}) const {
        QStringList names =
            QDir(folder.isEmpty() ? dir_.path() : folder)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }
    // The effective user counts here, because the kernel checks file permissions against it.
    static bool root() { return geteuid() == 0; }

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so no row sees the files
    // of the one before.
    void init() {
        QVERIFY(dir_.isValid());
        // The owner's rights come back first: in a folder still at mode 0555 nothing could be
        // deleted.
        QFile::setPermissions(dir_.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // This removes the folder itself as well. The next line makes it again under the same
        // path, which dir_ keeps using.
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.path()));
    }

    // Each row holds a function that read() calls with a path in the empty folder. It returns the
    // file to read and the bytes expected from it. The reason is empty for Missing and Read,
    // because read() asks for a problem text only when the status is Unreadable.
    void read_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<bool>("permissionCase"); // root reads through it
        QTest::addColumn<FileRead::Status>("status");
        QTest::addColumn<QString>("reason");
        const QString tooLarge = u"Sie ist größer als 8 MB."_s;
        const QString noFile = u"An ihrer Stelle steht keine gewöhnliche Datei."_s;
        QTest::newRow("missing file") << &NoFile << false << FileRead::Status::Missing << "";
        QTest::newRow("missing folder") << &NoFolder << false << FileRead::Status::Missing << "";
        QTest::newRow("small file") << &SmallFile << false << FileRead::Status::Read << "";
        QTest::newRow("link to a file") << &LinkToAFile << false << FileRead::Status::Read << "";
        // The limit is inclusive: read() passes 8 * MiB, a file of just that size is still read,
        // and one byte more in the next row is refused.
        QTest::newRow("8 MiB") << &Sparse8MiB << false << FileRead::Status::Read << "";
        QTest::newRow("8 MiB and a byte")
            << &Sparse8MiBAndAByte << false << FileRead::Status::Unreadable << tooLarge;
        // The size lies above 2147483647, the largest signed 32-bit number, so a size kept in such
        // a type would not be seen as too large.
        QTest::newRow("3 GB, sparse") << &Sparse3GB << false << FileRead::Status::Unreadable << tooLarge;
        QTest::newRow("folder") << &AFolder << false << FileRead::Status::Unreadable
                                << "An ihrer Stelle steht ein Ordner.";
        // Opening a FIFO for reading in blocking mode waits for a writer, so the kind of file has
        // to be found out without such a wait.
        QTest::newRow("FIFO") << &AFifo << false << FileRead::Status::Unreadable << noFile;
        // Links are followed, as the row "link to a file" shows, so the target decides. A device
        // such as /dev/zero reports size 0 but never stops delivering bytes: a check of the size
        // alone would let it through.
        QTest::newRow("link to /dev/zero")
            << &LinkToDevZero << false << FileRead::Status::Unreadable << noFile;
        QTest::newRow("no permission")
            << &WriteOnlyFile << true << FileRead::Status::Unreadable << "Zugriff verweigert.";
    }

    void read() {
        QFETCH(Place, place);
        QFETCH(bool, permissionCase);
        QFETCH(FileRead::Status, status);
        QFETCH(QString, reason);
        if (permissionCase && root())
            QSKIP("root reads through file permissions");
        // A check that fails inside the helper leaves only the helper, not this test. Hence the
        // look at currentTestFailed() before going on.
        const Placed placed = place(path(u"f.ini"_s));
        if (QTest::currentTestFailed())
            return;
        const FileRead read = ReadRegularFile(placed.file, 8 * MiB);
        QCOMPARE(read.status, status);
        QCOMPARE(read.status == FileRead::Status::Unreadable ? Meldungen::FileProblemText(read.problem)
                                                             : QString(),
                 reason);
        if (status == FileRead::Status::Read)
            QVERIFY(read.bytes == placed.expected);
    }

    void replaceLeavesOnlyTheNewFile() {
        const QByteArray file = path(u"f.ini"_s);
        WriteAll(file, "[a]\nk=1\n");
        const std::optional<FileProblem> written = ReplaceFile(file, "[a]\nk=2\n");
        // QVERIFY2 may build its message even when the check passes, and written is empty then.
        // value_or supplies a default FileProblem for that case.
        QVERIFY2(!written, qPrintable(Meldungen::FileProblemText(written.value_or(FileProblem{}))));
        QCOMPARE(ReadAll(file), QByteArray("[a]\nk=2\n"));
        QCOMPARE(entries(), QStringList{u"f.ini"_s});
    }

    void replaceKeepsTheMode() {
        const QByteArray file = path(u"f.ini"_s);
        WriteAll(file, "[a]\n");
        // chmod ignores the umask, so the file has exactly 0640 before it is replaced.
        QCOMPARE(chmod(file.constData(), 0640), 0);
        QVERIFY(!ReplaceFile(file, "[b]\n"));
        QCOMPARE(ModeOf(file), mode_t(0640));

        // A new file has no old mode to keep and follows the umask: 0666 without the bits of 027
        // is 0640. A temporary file's usual 0600 would fail here.
        const mode_t mask = umask(027);
        const std::optional<FileProblem> fresh = ReplaceFile(path(u"new.ini"_s), "[c]\n");
        // The umask belongs to the whole process. It is put back before the checks, because a
        // failing check returns at once and would leave it changed for later tests.
        umask(mask);
        QVERIFY(!fresh);
        QCOMPARE(ModeOf(path(u"new.ini"_s)), mode_t(0640));
    }

    // A settings file saved by another user (sudo fristuhr) stays the user's, so their own saves go on.
    void replaceKeepsTheOwner() {
        if (!root())
            QSKIP("only root can give a file to another user");
        const QByteArray file = path(u"f.ini"_s);
        WriteAll(file, "[a]\n");
        // A file made by root belongs to user 0. The other id shows whether the owner was carried
        // over to the file that now stands there.
        QCOMPARE(chown(file.constData(), 65534, 65534), 0);
        QVERIFY(!ReplaceFile(file, "[b]\n"));
        struct stat info {};
        QCOMPARE(stat(file.constData(), &info), 0);
        QCOMPARE(info.st_uid, uid_t(65534));
        QCOMPARE(info.st_gid, gid_t(65534));
        QCOMPARE(ReadAll(file), QByteArray("[b]\n"));
    }

    void replaceFollowsALink() {
        QVERIFY(QDir(dir_.path()).mkdir(u"real"_s));
        WriteAll(path(u"real/f.ini"_s), "[a]\n");
        // The link's text is relative and is resolved from the folder the link lies in, so it
        // leads to real/f.ini.
        QVERIFY(QFile::link(u"real/f.ini"_s, dir_.filePath(u"f.ini"_s)));
        QVERIFY(!ReplaceFile(path(u"f.ini"_s), "[b]\n"));
        // Renaming a new file onto the link's own path would put a regular file in place of the
        // link and leave real/f.ini with its old bytes.
        QVERIFY(QFileInfo(dir_.filePath(u"f.ini"_s)).isSymLink());
        QCOMPARE(ReadAll(path(u"real/f.ini"_s)), QByteArray("[b]\n"));
        // The folder of the target is checked as well, since a temporary file made beside the
        // target would be left there.
        QCOMPARE(entries(dir_.filePath(u"real"_s)), QStringList{u"f.ini"_s});
    }

    // Each row is a save that must fail, with the exact message and the entries that remain.
    // folderWritable false makes refused() take away the write permission of the folder.
    void refused_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<bool>("permissionCase"); // root writes through it
        QTest::addColumn<QString>("reason");      // %1: the folder
        QTest::addColumn<QStringList>("left");    // the folder's entries afterwards
        const QStringList theFile{u"f.ini"_s};
        QTest::newRow("folder in place of the file")
            << &AFolder << true << false << "An ihrer Stelle steht ein Ordner." << theFile;
        // The empty list also says that the missing folder is not created by the attempt.
        QTest::newRow("missing folder")
            << &NoFolder << true << false
            << "Im Ordner %1/none darf keine neue Datei angelegt werden. Der Ordner ist nicht vorhanden."
            << QStringList{};
        // The folder is writable, so a rename over the file would succeed. The save is refused all
        // the same: the file's own write protection counts.
        QTest::newRow("write-protected file")
            << &ReadOnlyFile << true << true << "Die Datei ist schreibgeschützt. Zugriff verweigert."
            << theFile;
        QTest::newRow("write-protected folder, no file")
            << &NoFile << false << true
            << "Im Ordner %1 darf keine neue Datei angelegt werden. Zugriff verweigert." << QStringList{};
        // With neither way open, a new file beside the old one or a write into it, the message
        // names both.
        QTest::newRow("write-protected folder and file")
            << &ReadOnlyFile << false << true
            << "Weder der Ordner %1 noch die Datei ist beschreibbar. Zugriff verweigert." << theFile;
    }

    void refused() {
        QFETCH(Place, place);
        QFETCH(bool, folderWritable);
        QFETCH(bool, permissionCase);
        QFETCH(QString, reason);
        QFETCH(QStringList, left);
        if (permissionCase && root())
            QSKIP("root writes through permissions");
        const QByteArray folder = QFile::encodeName(dir_.path());
        const Placed placed = place(path(u"f.ini"_s));
        // The folder is locked only after place() has made its file in it.
        if (!folderWritable)
            QCOMPARE(chmod(folder.constData(), 0555), 0);
        const std::optional<FileProblem> written = ReplaceFile(placed.file, "[b]\n");
        // Write permission returns before the first check, since a failing check leaves the
        // function.
        chmod(folder.constData(), 0755);
        QVERIFY(written);
        // Several reasons contain no %1. replace() leaves those as they are, whereas arg() would
        // print a warning.
        QCOMPARE(Meldungen::FileProblemText(*written), QString(reason).replace(u"%1"_s, dir_.path()));
        if (!placed.expected.isEmpty())
            QCOMPARE(ReadAll(placed.file), placed.expected);
        QCOMPARE(entries(), left);
    }

    // The Windows profile functions write such a file in place; so does this.
    // A link to a file not made yet (a settings file kept elsewhere, not saved there yet): the file is
    // made where the link points, and the link stays.
    void replaceThroughADanglingLinkMakesItsTarget() {
        // Only the folder of the target exists, not the target itself, so the link leads to a name
        // that is still free.
        QVERIFY(QDir(dir_.path()).mkdir(u"real"_s));
        QVERIFY(QFile::link(u"real/f.ini"_s, dir_.filePath(u"f.ini"_s)));
        const std::optional<FileProblem> written = ReplaceFile(path(u"f.ini"_s), "[b]\n");
        QVERIFY2(!written, qPrintable(Meldungen::FileProblemText(written.value_or(FileProblem{}))));
        QVERIFY(QFileInfo(dir_.filePath(u"f.ini"_s)).isSymLink());
        QCOMPARE(ReadAll(path(u"real/f.ini"_s)), QByteArray("[b]\n"));
    }

    // A second name of the file (a hard link) sees the new bytes: the file is rewritten, not replaced.
    void replaceKeepsAHardLinkedFileOne() {
        const QByteArray file = path(u"f.ini"_s), other = path(u"other.ini"_s);
        WriteAll(file, "[a]\nk=1\n");
        // Both names now lead to the same inode. Renaming a new file onto f.ini would give that
        // name an inode of its own, and other.ini would keep the old bytes.
        QCOMPARE(link(file.constData(), other.constData()), 0);
        const std::optional<FileProblem> written = ReplaceFile(file, "[a]\nk=2\nlonger=yes\n");
        QVERIFY2(!written, qPrintable(Meldungen::FileProblemText(written.value_or(FileProblem{}))));
        QCOMPARE(ReadAll(other), QByteArray("[a]\nk=2\nlonger=yes\n"));
        // Now the text shrinks from 19 bytes to 4. Without cutting the file to its new length, 15
        // old bytes would remain behind "[a]\n".
        QVERIFY(!ReplaceFile(file, "[a]\n"));
        QCOMPARE(ReadAll(other), QByteArray("[a]\n"));
        QCOMPARE(entries(), (QStringList{u"f.ini"_s, u"other.ini"_s}));
    }

    // What the user set on the file stays: a user attribute, and an ACL entry that lets another user write.
    void replaceKeepsTheFilesAttributesAndAcl() {
        const QByteArray file = path(u"f.ini"_s);
        WriteAll(file, "[a]\n");
        // The length 4 stores "kept" without a terminating zero.
        if (setxattr(file.constData(), "user.fristuhr.note", "kept", 4, 0) != 0)
            QSKIP("this file system takes no user attributes");
        QProcess setfacl;
        setfacl.start(u"setfacl"_s, {u"-m"_s, u"u:nobody:rw"_s, dir_.filePath(u"f.ini"_s)});
        QVERIFY2(setfacl.waitForFinished() && setfacl.exitCode() == 0, "setfacl (package acl) failed");
        // Reads the ACL as the raw bytes the kernel returns, so the comparison covers every entry.
        // An error gives an empty array, and so does a value longer than the 256 bytes of the
        // buffer.
        const auto acl = [&] {
            QByteArray value(256, '\0');
            const ssize_t n =
                getxattr(file.constData(), "system.posix_acl_access", value.data(), value.size());
            return n < 0 ? QByteArray() : value.left(n);
        };
        const QByteArray before = acl();
        // Without this check, two failed reads would compare as equal and the test would prove
        // nothing.
        QVERIFY(!before.isEmpty());

        const std::optional<FileProblem> written = ReplaceFile(file, "[b]\n");
        QVERIFY2(!written, qPrintable(Meldungen::FileProblemText(written.value_or(FileProblem{}))));
        QCOMPARE(ReadAll(file), QByteArray("[b]\n"));
        QCOMPARE(acl(), before);
        // Eight zero bytes for a value of four: the text stays terminated, so QByteArray(note)
        // ends after "kept".
        char note[8] = {};
        QCOMPARE(getxattr(file.constData(), "user.fristuhr.note", note, sizeof note), ssize_t(4));
        QCOMPARE(QByteArray(note), QByteArray("kept"));
        QCOMPARE(entries(), QStringList{u"f.ini"_s});
    }

    // The old file has 23 bytes. The rows write 53 and 4, so the file must both grow and be cut
    // when it is written in place.
    void writeProtectedFolderWritableFileIsWrittenInPlace_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("longer") << QByteArray("[Common]\nZielTagBeschr=Ein langer Text\nNurWerktage=1\n");
        QTest::newRow("shorter") << QByteArray("[a]\n");
    }

    void writeProtectedFolderWritableFileIsWrittenInPlace() {
        QFETCH(QByteArray, bytes);
        if (root())
            QSKIP("root writes through folder permissions");
        const QByteArray file = path(u"f.ini"_s);
        WriteAll(file, "[Common]\nNurWerktage=0\n");
        // Mode 0555 forbids new names in the folder but leaves the file writable, so its content
        // can only change in place.
        QCOMPARE(chmod(QFile::encodeName(dir_.path()).constData(), 0555), 0);
        const std::optional<FileProblem> written = ReplaceFile(file, bytes);
        chmod(QFile::encodeName(dir_.path()).constData(), 0755);
        QVERIFY2(!written, qPrintable(Meldungen::FileProblemText(written.value_or(FileProblem{}))));
        QCOMPARE(ReadAll(file), bytes);
    }

    // A small file on a disk that is full: every real settings file. The old one stays byte for byte.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("beside the file") << false;
        QTest::newRow("in place") << true;
    }

    void fullDiskKeepsTheOldFile() {
        QFETCH(bool, inPlace);
        if (inPlace && root())
            QSKIP("root writes through folder permissions: nothing is written in place");
        const QByteArray file = path(u"f.ini"_s);
        // The sizes matter: the old text has 43 bytes, the limit is 48 and the new text has 64.
        // The old file fits under the limit and the new one does not.
        const QByteArray old = "[Common]\nAnzahlUrlaubstage=3\nNurWerktage=1\n";
        WriteAll(file, old);
        if (inPlace)
            QCOMPARE(chmod(QFile::encodeName(dir_.path()).constData(), 0555), 0);
        // Declared outside the block, so the result outlives the limit, whose scope ends before
        // the folder is reset and the checks run.
        std::optional<FileProblem> written;
        {
            const FileSizeLimit limit(48); // below the new file's size, above the old one's
            written =
                ReplaceFile(file, "[Common]\nAnzahlUrlaubstage=4\nNurWerktage=1\nZielTagBeschr=Urlaub\n");
        }
        chmod(QFile::encodeName(dir_.path()).constData(), 0755);
        QVERIFY(written);
        QVERIFY2(Meldungen::FileProblemText(*written).endsWith(u"Die erlaubte Dateigröße ist überschritten."),
                 qPrintable(Meldungen::FileProblemText(*written)));
        // With inPlace there is no room for a second copy in the folder, so the failed write must
        // not have cost the file any of its old bytes.
        QCOMPARE(ReadAll(file), old);
        QCOMPARE(entries(), QStringList{u"f.ini"_s});
    }

    // A file system that is really full: a small tmpfs, filled up.
    void fullFileSystemKeepsTheOldFile() {
        const QString mountPoint = dir_.filePath(u"full"_s);
        QVERIFY(QDir().mkdir(mountPoint));
        const QByteArray point = QFile::encodeName(mountPoint);
        if (mount("fristuhr-test", point.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
            QSKIP("no tmpfs can be mounted here (needs root)");
        // Runs on every way out, failed checks included. Otherwise the mount would still be there
        // when init() clears the folder. MNT_DETACH detaches it even while something in it is
        // open.
        const auto unmount = qScopeGuard([&] { umount2(point.constData(), MNT_DETACH); });

        const QByteArray file = point + "/Fristuhr.INI";
        const QByteArray old = "[Common]\nAnzahlUrlaubstage=3\n";
        WriteAll(file, old);
        QFile filler(mountPoint + u"/filler"_s);
        // Unbuffered, so each write meets the full disk itself. A buffered write could report
        // success and fail only later.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Ends at the first write that is short or fails. 64k holds at most 16 blocks of 4096
        // bytes.
        while (filler.write(block) == block.size()) {
        }
        filler.close();

        // The new text is as long as the old one, 29 bytes, yet the save is expected to fail: the
        // new bytes need room of their own while the old file still stands.
        const std::optional<FileProblem> written = ReplaceFile(file, "[Common]\nAnzahlUrlaubstage=4\n");
        QVERIFY(written);
        QVERIFY2(
            Meldungen::FileProblemText(*written).endsWith(u"Auf dem Datenträger ist kein Platz mehr frei."),
            qPrintable(Meldungen::FileProblemText(*written)));
        QCOMPARE(ReadAll(file), old);
        // Sorting goes by character code, so the capital F of Fristuhr.INI comes before the small
        // f of filler.
        QCOMPARE(entries(mountPoint), (QStringList{u"Fristuhr.INI"_s, u"filler"_s}));
    }

    void lockWaitsForItsHolderThenGoesOn() {
        const QByteArray folder = QFile::encodeName(dir_.path());
        {
            const FolderLock first(folder);
            QVERIFY(first.held());
            // Both locks are in the same process. A lock owned by the process, such as a classic
            // fcntl record lock, would be granted a second time; this one must not be.
            const FolderLock second(folder, 50ms);
            QVERIFY(!second.held()); // it gave up waiting: a save goes on all the same
        }
        // The end of the block has destroyed the first lock, so 50 ms are enough now.
        const FolderLock third(folder, 50ms);
        QVERIFY(third.held());
        QCOMPARE(entries(), QStringList{}); // no lock file behind
    }

    // A holder that was killed holds nothing.
    void lockOfAKilledProcessDoesNotCount() {
        const QByteArray folder = QFile::encodeName(dir_.path());
        int ready[2];
        QCOMPARE(pipe(ready), 0);
        const pid_t child = fork();
        // The child takes the lock after the fork, so the parent shares no descriptor of it. The
        // child leaves through _exit: a return would run the remaining tests a second time.
        if (child == 0) {
            const FolderLock lock(folder);
            const char held = lock.held() ? '1' : '0';
            if (write(ready[1], &held, 1) != 1)
                _exit(1);
            // Keeps the lock object alive until the parent kills the child.
            pause();
            _exit(0);
        }
        QVERIFY(child > 0);
        char held = 0;
        // Waits until the child has tried to take the lock; without it the parent could be first.
        // The "::" is needed because the test read() of this class hides the system call.
        QCOMPARE(::read(ready[0], &held, 1), ssize_t(1));
        close(ready[0]);
        close(ready[1]);
        QCOMPARE(held, '1');
        {
            const FolderLock blocked(folder, 50ms);
            QVERIFY(!blocked.held());
        }
        // SIGKILL can't be caught, so the destructor of the child's lock never runs. Only the
        // kernel, closing the child's descriptors, can release it.
        QCOMPARE(kill(child, SIGKILL), 0);
        // Once waitpid has returned the child, it has ended and its descriptors are closed.
        QCOMPARE(waitpid(child, nullptr, 0), child);
        const FolderLock after(folder, 2000ms);
        QVERIFY(after.held());
    }
};

// Needs no display, as it starts a QCoreApplication. The .moc include that follows is required
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFileAccess)
#include "tst_FileAccess.moc"
