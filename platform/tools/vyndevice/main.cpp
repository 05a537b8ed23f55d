// vyn-device: prepares a device root for the simulator and the tests.
#include <vyndevice.h>
#include <vynfolder.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

// --root is applied before any command reads VynDevice::root(), so both commands and the folder
// check below see it; an empty value exits with 2, the same code as other usage errors.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vyn-device"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Prepares the device root of the stand-in phone.\n\n"
            "Commands:\n"
            "  install-image [IMAGE_DIR]   copy the device image (default: the installed or built one)\n"
            "                              into the root; files already there are kept, except\n"
            "                              the system part (/usr), which follows the image\n"
            "  root                        print the device root"));
    parser.addHelpOption();
    parser.addOption({ QStringLiteral("root"),
                       QStringLiteral("Device root folder (default: $VYN_DEVICE_ROOT or a per-user folder)."),
                       QStringLiteral("DIR") });
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("What to do (see above)."));
    parser.process(app);

    if (parser.isSet(QStringLiteral("root"))) {
        const QString root = parser.value(QStringLiteral("root"));
        if (root.isEmpty()) {
            fprintf(stderr, "vyn-device: --root needs a folder\n");
            return 2;
        }
        VynDevice::setRoot(root);
    }
    const QStringList args = parser.positionalArguments();
    // showHelp prints the help and ends the process with code 2, so args.first() below never runs
    // on an empty list.
    if (args.isEmpty())
        parser.showHelp(2);

    const QString command = args.first();
    if (command == QLatin1String("root")) {
        printf("%s\n", qPrintable(VynDevice::root()));
        return 0;
    }
    if (command == QLatin1String("install-image")) {
        // A given IMAGE_DIR is made absolute so it does not depend on the working folder; without
        // one, every folder from defaultImageFolders is used. Each folder is checked before
        // anything is copied, so a missing one leaves the root untouched.
        const QStringList folders = args.size() > 1 ? QStringList { QFileInfo(args.at(1)).absoluteFilePath() }
                                                    : VynDevice::defaultImageFolders();
        for (const QString &folder : folders) {
            if (!QFileInfo(folder).isDir()) {
                fprintf(stderr, "vyn-device: no image folder %s\n", qPrintable(folder));
                return 1;
            }
        }
        // installImage takes all folders as one string joined by the platform's list separator,
        // ':' on Unix and ';' on Windows.
        const QString image = folders.join(QDir::listSeparator());
        // The image is the first thing written to a new root: it is made here.
        if (!vynMakeFolder(VynDevice::root()) || !QFileInfo(VynDevice::root()).isWritable()) {
            fprintf(stderr, "vyn-device: cannot write to %s\n", qPrintable(VynDevice::root()));
            return 1;
        }
        if (!VynDevice::installImage(image)) {
            fprintf(stderr, "vyn-device: could not copy all of %s into %s\n", qPrintable(image),
                    qPrintable(VynDevice::root()));
            return 1;
        }
        // On success the root is printed, as by the root command, so a script can capture it.
        printf("%s\n", qPrintable(VynDevice::root()));
        return 0;
    }
    // Exit codes: 0 on success, 1 for a missing folder, an unwritable root or a failed copy, 2 for
    // a usage error.
    fprintf(stderr, "vyn-device: unknown command %s (see --help)\n", qPrintable(command));
    return 2;
}
