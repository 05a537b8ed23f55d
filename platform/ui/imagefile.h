#ifndef IMAGEFILE_H
#define IMAGEFILE_H

#include <QImageReader>
#include <QString>

namespace ImageFile {

// Points the reader at a file and picks its format by the file's name first: a reader that
// guesses from the content asks every image plugin, which loads them all (three libraries and
// libjpeg at a home-screen start for a few PNG icons). A file whose name does not tell its
// format is still recognised by its content.
void open(QImageReader &reader, const QString &hostPath);

} // namespace ImageFile

#endif
