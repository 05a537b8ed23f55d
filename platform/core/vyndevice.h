#ifndef VYNDEVICE_H
#define VYNDEVICE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

// The device's file system lives under one root folder on the host, so the system runs
// unprivileged and every test can use a root of its own.
class VynDevice
{
public:
    // Host folder that stands for "/" on the device ($VYN_DEVICE_ROOT, or "vyn-device" in the
    // user's data folder), made private when first written to (vynMakeFolder). Empty, with one
    // message, when no home names it or when other users can write to it or to its "tmp".
    static QString root();
    // Points the device at another root (made private when missing) and gives the write-path
    // variables their default (the root itself) unless the caller set them.
    static void setRoot(const QString &hostFolder);
    // Maps a device path to the host; a path already inside the root is returned unchanged.
    // Without a root, a device path maps to an empty path, on which every file operation fails.
    static QString hostPath(const QString &devicePath);
    // Copies image folders (a list separated by ':', by default defaultImageFolders()) into the
    // root, in order. Existing files are kept, except under "/usr", the read-only system part,
    // which is replaced where the image differs.
    static bool installImage(const QString &imageFolders = QString());
    // installImage() of the default folders on a thread of its own, so that the check overlaps
    // the program's own set-up. finishImageInstall() waits for it (or runs it, when none was
    // started) and gives its result; it comes before any file of the image is read. A program
    // that ends first (a usage message) waits for the thread.
    static void startImageInstall();
    static bool finishImageInstall();
    // $VYN_IMAGE_DIR; else the image installed beside the program; else the build's folders
    // (data/device, then what the build adds, such as compiled translations).
    static QStringList defaultImageFolders();

    // Reads an open file whole, or at most limit + 1 bytes, so a caller can tell a file over
    // the limit. The buffer follows the file's size, not the limit: asking QIODevice for the
    // limit would allocate all of it on every read.
    static QByteArray readCapped(QFile &file, qint64 limit);

    // A name that can be one path component as it stands: ASCII letters, digits and '_', then
    // also '.' and '-'. Checked by hand, so no regular-expression engine loads at a start.
    static bool isPlainName(const QString &name);
};

#endif
