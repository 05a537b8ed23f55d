#include "imagefile.h"

#include <QFileInfo>

void ImageFile::open(QImageReader &reader, const QString &hostPath)
{
    // Without a format given the reader tries the plugins even with detection off.
    reader.setAutoDetectImageFormat(false);
    reader.setFormat(QFileInfo(hostPath).suffix().toLower().toLatin1());
    reader.setFileName(hostPath);
    if (reader.canRead())
        return;
    reader.setAutoDetectImageFormat(true);
    reader.setFormat(QByteArray());
    // Setting the name again opens the file afresh, without the handler of the first try.
    reader.setFileName(hostPath);
}
