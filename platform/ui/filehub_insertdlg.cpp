/*
 * A modal folder browser for inserting a file: each folder shows its subfolders, then its matching
 * files, as device paths that VynDevice::hostPath maps to host files. openFolder fills m_rows and
 * the list box in the same order, so a list index is also an index into m_rows, and folder rows
 * are told apart by a trailing '/'. exec runs a nested event loop that done ends; slotChosen on a
 * file, slotCancel, and slotBack from the start folder all lead there. Under an active
 * ZDialogScript, exec records what it would offer and takes the answer from the script without
 * showing anything.
 */
#include "filehub_insertdlg.h"
#include "imagefile.h"
#include "vyndevice.h"
#include "zapplication.h"
#include "zdialogscript.h"
#include "zheadless.h"
#include "zkeygrab.h"
#include "zlistbox.h"
#include "zresource.h"
#include "zsoftkey.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Side in pixels of the square that thumbnails and the folder icon fit in.
const int thumbnailSize = 19;
// A picture larger than this is not offered: it could not be a wallpaper anyway.
const int largestSide = 4096;
// Thumbnails cost a decode each; past this many rows the list shows names only.
const int thumbnailLimit = 200;

// Drops one trailing '/', but keeps "/" itself so the root stays a path: "/a/b/" becomes "/a/b".
QString withoutSlash(const QString &path)
{
    return path.size() > 1 && path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
}

// Only the header is read for the size, with no full decode; a side of 0 or above largestSide
// rejects the file, so 5000x10 is refused.
bool isPicture(const QString &hostPath)
{
    // A file that only starts like a picture has no size in its header: it is not offered.
    QImageReader reader;
    ImageFile::open(reader, hostPath);
    if (!reader.canRead())
        return false;
    const QSize size = reader.size();
    return size.isValid() && !size.isEmpty() && size.width() <= largestSide && size.height() <= largestSide;
}

// The scaled size is set before read so the reader decodes straight to the small image: 400x200
// becomes 19x9. Without a valid size the picture is read at full size; a failed read gives a null
// pixmap, and the row shows no picture.
QPixmap thumbnail(const QString &hostPath)
{
    QImageReader reader;
    ImageFile::open(reader, hostPath);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(thumbnailSize, thumbnailSize, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// Drawn afresh on each call: an 8x3 tab at (1,3) over a 17x11 body at (1,5), on a transparent
// ground.
QPixmap folderIcon()
{
    QPixmap icon(thumbnailSize, thumbnailSize);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe0, 0xb0, 0x40));
    painter.drawRect(1, 3, 8, 3);
    painter.drawRect(1, 5, thumbnailSize - 2, thumbnailSize - 8);
    return icon;
}

} // namespace

// The unnamed bools are modal and preview and have no effect here. m_start loses its trailing
// slash so slotBack can compare it with m_folder.
FILEHUB_InsertDlg::FILEHUB_InsertDlg(int type, const QStringList &filters, const QString &startFolder,
                                     const QString &title, QWidget *parent, bool, const char *name, bool,
                                     Qt::WindowFlags flags)
    : ZKbMainWidget(parent, name, flags)
    , m_type(type)
    , m_filters(filters)
    , m_start(withoutSlash(startFolder))
    , m_list(new ZListBox(QStringLiteral("%I%M"), this, 0, "insertList"))
{
    // The dialog is not deleted on close, so the caller can still read getSelectedFile after exec.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMainWidgetTitle(title);
    setContentWidget(m_list);
    ZSoftKey *softKey = getSoftKey(true);
    softKey->setText(ZSoftKey::Left, RES_TEXT("TXT_RID_SOFTKEY_SELECT", "Select"));
    softKey->setText(ZSoftKey::Right, RES_TEXT("TXT_RID_SOFTKEY_CANCEL", "Cancel"));
    softKey->setClickedSlot(ZSoftKey::Left, this, SLOT(slotSelect()));
    softKey->setClickedSlot(ZSoftKey::Right, this, SLOT(slotCancel()));
    connect(m_list, &ZListBox::selected, this, &FILEHUB_InsertDlg::slotChosen);
    connect(this, &ZKbMainWidget::clearKeyClicked, this, &FILEHUB_InsertDlg::slotBack);
}

FILEHUB_InsertDlg::~FILEHUB_InsertDlg() = default;

// An empty folder name or a missing host folder gives an empty list. Names are matched against
// m_filters by QDir and sorted case-insensitively; in picture mode each one is also probed with
// isPicture, which opens the file.
QStringList FILEHUB_InsertDlg::files(const QString &folder) const
{
    const QDir dir(VynDevice::hostPath(folder));
    QStringList result;
    if (folder.isEmpty() || !dir.exists())
        return result;
    const QStringList names = dir.entryList(m_filters, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (m_type == Picture && !isPicture(dir.filePath(name)))
            continue;
        // Folder "/a/" and name "x.jpg" give "/a/x.jpg".
        result << withoutSlash(folder) + QLatin1Char('/') + name;
    }
    return result;
}

// Each entry ends in '/', which is how m_rows and slotChosen tell folders from files.
QStringList FILEHUB_InsertDlg::subfolders(const QString &folder) const
{
    const QDir dir(VynDevice::hostPath(folder));
    QStringList result;
    if (folder.isEmpty() || !dir.exists())
        return result;
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name | QDir::IgnoreCase))
        result << withoutSlash(folder) + QLatin1Char('/') + name + QLatin1Char('/');
    return result;
}

void FILEHUB_InsertDlg::openFolder(const QString &folder)
{
    m_folder = folder;
    m_list->clear();
    // Subfolders come first, in the same order the rows are inserted below, so row i is m_rows[i].
    m_rows = subfolders(folder) + files(folder);
    int thumbnails = 0;
    QStringList dump;
    for (const QString &path : m_rows) {
        auto *row = new ZListBoxItem(m_list);
        const bool isFolder = path.endsWith(QLatin1Char('/'));
        const QString name = QFileInfo(withoutSlash(path)).fileName();
        if (isFolder)
            row->setPixmap(0, folderIcon());
        else if (m_type == Picture && thumbnails++ < thumbnailLimit)
            row->setPixmap(0, thumbnail(VynDevice::hostPath(path)));
        row->appendSubItem(0, isFolder ? name + QLatin1Char('/') : name);
        m_list->insertItem(row);
    }
    // The placeholder has no entry in m_rows, so slotChosen and slotSelect ignore it.
    if (m_rows.isEmpty()) {
        // Nothing to choose: say so rather than show a blank screen.
        auto *row = new ZListBoxItem(m_list);
        row->appendSubItem(0, RES_TEXT("TXT_RID_LIST_A_NO_FILES", "No pictures"));
        row->setEnabled(false);
        m_list->insertItem(row);
    }
    m_list->setCurrentItem(0, false);
}

// A scripted run offers only the files of the start folder, no subfolders. Pick takes any path as
// given, Accept takes an index into the offered files, and any other answer counts as a cancel
// with result 0.
int FILEHUB_InsertDlg::exec()
{
    m_selected.clear();
    m_result = 0;
    if (ZDialogScript::isActive()) {
        ZDialogScript::Shown shown;
        shown.kind = QStringLiteral("FILEHUB_InsertDlg");
        shown.title = mainWidgetTitle();
        shown.text = m_start;
        shown.items = files(m_start);
        shown.extensions = m_filters;
        ZDialogScript::record(shown);
        const ZDialogScript::Answer answer = ZDialogScript::takeAnswer(shown.kind);
        if (answer.kind == ZDialogScript::Answer::Pick && !answer.path.isEmpty()) {
            m_selected = answer.path;
        } else if (answer.kind == ZDialogScript::Answer::Accept && answer.index >= 0
                   && answer.index < shown.items.size()) {
            m_selected = shown.items.at(answer.index);
        }
        m_result = m_selected.isEmpty() ? 0 : 1;
        return m_result;
    }
    openFolder(m_start);
    show();
    raise();
    activateWindow();
    m_list->setFocus();
    // Tells done that there is a loop to leave.
    m_running = true;
    {
        // The key grab lasts only while the loop runs.
        const ZKeyGrab keys(this);
        ZApplication::enter_loop();
    }
    m_running = false;
    hide();
    return m_result;
}

// A folder row opens that folder instead of choosing it and ending the dialog.
void FILEHUB_InsertDlg::slotChosen(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    const QString path = m_rows.at(index);
    if (path.endsWith(QLatin1Char('/'))) {
        openFolder(withoutSlash(path));
        return;
    }
    m_selected = path;
    done(1);
}

// A folder row is ignored here, so Select on a folder does nothing.
void FILEHUB_InsertDlg::slotSelect()
{
    const int index = m_list->currentItem();
    if (index >= 0 && index < m_rows.size() && !m_rows.at(index).endsWith(QLatin1Char('/')))
        slotChosen(index);
}

void FILEHUB_InsertDlg::slotCancel()
{
    m_selected.clear();
    done(0);
}

void FILEHUB_InsertDlg::slotBack()
{
    // At the start folder, or outside it, Clear cancels; otherwise the last part is cut off: with
    // start "/a", "/a/b/c" goes to "/a/b".
    if (m_folder == m_start || !m_folder.startsWith(m_start)) {
        slotCancel();
        return;
    }
    openFolder(m_folder.left(m_folder.lastIndexOf(QLatin1Char('/'))));
}

// The loop is left only once; without a running loop the result is just stored.
void FILEHUB_InsertDlg::done(int result)
{
    m_result = result;
    if (m_running) {
        m_running = false;
        ZApplication::exit_loop(result);
    }
}

void FILEHUB_InsertDlg::keyPressEvent(QKeyEvent *event)
{
    // Esc is the Clear key, as Backspace: up one folder, and out only from the first one.
    if (event->key() == Qt::Key_Escape) {
        slotBack();
        return;
    }
    ZKbMainWidget::keyPressEvent(event);
}
