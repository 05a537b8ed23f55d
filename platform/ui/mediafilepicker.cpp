/*
 * Offers the sound files of two device folders as a ringtone list and reports the choice through a
 * MediaFilePickerCallback. pickRingtone needs a callback set and no pick already open; it gathers
 * the files, then either answers from an active ZDialogScript or shows a screen built on first use
 * and runs a nested event loop. Select and Cancel both go through finish, which tells the callback
 * and closes the picker on a cancel; close ends the loop. The choice is kept in m_files as UTF-8
 * bytes, and m_current marks the tone shown as checked.
 */
#include "mediafilepicker.h"
#include "mediafilepickercallback.h"
#include "vyndevice.h"
#include "zapplication.h"
#include "zdialogscript.h"
#include "zkbmainwidget.h"
#include "zkeygrab.h"
#include "zlistbox.h"
#include "zlog.h"
#include "zresource.h"
#include "zsoftkey.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

// The five ints are stored in m_types as given.
MediaFilePicker::MediaFilePicker(int actionType, int greyOutType, int selectionType, int displayType, int count,
                                 const QString &startFolder, QObject *parent)
    : QObject(parent)
    , m_types { actionType, greyOutType, selectionType, displayType, count }
    , m_startFolder(startFolder)
{
}

MediaFilePicker::~MediaFilePicker()
{
    // m_screen is made without a parent and owned here; m_list is its child and goes with it.
    delete m_screen;
}

void MediaFilePicker::setCallback(MediaFilePickerCallback *callback)
{
    m_callback = callback;
}

QList<QByteArray> MediaFilePicker::fileList() const
{
    return m_files;
}

bool MediaFilePicker::isOpen() const
{
    return m_open;
}

// Extensions are given without a dot and compared case-insensitively, so "MP3" matches "a.mp3".
// Each host path is turned back into a device path by swapping the host prefix:
// "/usr/data_resource/sound" + "/ring/a.mp3". A missing folder adds nothing.
QStringList MediaFilePicker::soundFiles(const QStringList &extensions)
{
    QSet<QString> wanted;
    for (const QString &extension : extensions)
        wanted.insert(extension.toLower());
    QStringList files;
    for (const char *folder : { "/usr/data_resource/sound", "/vynlocal/download/audio" }) {
        const QString device = QString::fromLatin1(folder);
        const QString host = VynDevice::hostPath(device);
        QDirIterator it(host, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            // Device paths, as the files are stored in settings.
            if (wanted.contains(info.suffix().toLower()))
                files << device + info.filePath().mid(host.size());
        }
    }
    // Sorted by file name alone, so files from both folders interleave; std::sort is not stable,
    // so the order of equal names is unspecified.
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), Qt::CaseInsensitive) < 0;
    });
    return files;
}

// Calling it again does nothing; the loop is left only if pickRingtone's loop is running.
void MediaFilePicker::close()
{
    if (!m_open)
        return;
    m_open = false;
    if (m_screen)
        m_screen->hide();
    if (m_inLoop) {
        m_inLoop = false;
        ZApplication::exit_loop(0);
    }
}

// Status 0 is a choice and any other value a cancel; a cancel clears m_files before the callback
// sees it.
void MediaFilePicker::finish(int status)
{
    if (status != 0)
        m_files.clear();
    // The callback may close the picker; it stays alive until pickRingtone returns.
    if (m_callback)
        m_callback->onPickerDone(status);
    // A cancel ends the pick whatever the callback did.
    if (status != 0)
        close();
}

void MediaFilePicker::setCurrentFile(const QString &devicePath)
{
    m_current = devicePath;
}

// Returns 1 when refused (no callback, or a pick already open) and 0 once the pick has ended; type
// plays no part.
int MediaFilePicker::pickRingtone(int type, const QStringList &extensions)
{
    Q_UNUSED(type);
    if (!m_callback || m_open)
        return 1;
    m_files.clear();
    m_offered = soundFiles(extensions);
    m_open = true;

    if (ZDialogScript::isActive()) {
        ZDialogScript::Shown shown;
        shown.kind = QStringLiteral("MediaFilePicker");
        shown.items = m_offered;
        shown.checked = int(m_offered.indexOf(m_current));
        shown.extensions = extensions;
        ZDialogScript::record(shown);
        // A choice calls finish(0), which does not close, so answers keep being taken until a
        // cancel or a close from the callback.
        while (m_open) {
            const ZDialogScript::Answer answer = ZDialogScript::takeAnswer(shown.kind);
            if (answer.kind == ZDialogScript::Answer::Pick) {
                m_files = { answer.path.toUtf8() };
                finish(0);
            } else if (answer.kind == ZDialogScript::Answer::Accept && answer.index >= 0
                       && answer.index < m_offered.size()) {
                m_files = { m_offered.at(answer.index).toUtf8() };
                finish(0);
            } else {
                finish(1);
            }
        }
        return 0;
    }

    // The screen is built once and reused; only the rows are refilled for each pick.
    if (!m_screen) {
        m_screen = new ZKbMainWidget(nullptr, "mediaFilePicker");
        m_screen->setMainWidgetTitle(ZResource::text("MediaFilePicker", "TXT_RID_HEADER_SELECT_TONE", "Select Tone"));
        m_list = new ZListBox(QStringLiteral("%R%M"), m_screen, 0, "mediaFileList");
        m_screen->setContentWidget(m_list);
        ZSoftKey *softKey = m_screen->getSoftKey(true);
        softKey->setText(ZSoftKey::Left, ZResource::text("MediaFilePicker", "TXT_RID_SOFTKEY_SELECT", "Select"));
        softKey->setText(ZSoftKey::Right, ZResource::text("MediaFilePicker", "TXT_RID_SOFTKEY_CANCEL", "Cancel"));
        softKey->setClickedSlot(ZSoftKey::Left, this, SLOT(slotSelect()));
        softKey->setClickedSlot(ZSoftKey::Right, this, SLOT(slotCancel()));
        // Return on a row chooses it, the same as the Select key.
        connect(m_list, &ZListBox::selected, this, &MediaFilePicker::slotSelect);
    }
    m_list->clear();
    for (const QString &path : std::as_const(m_offered)) {
        auto *row = new ZListBoxItem(m_list);
        row->appendSubItem(0, QFileInfo(path).fileName());
        m_list->insertItem(row);
    }
    // The tone chosen now is marked, and the list opens on it.
    const int current = int(m_offered.indexOf(m_current));
    if (current >= 0) {
        m_list->checkItem(current);
        m_list->setCurrentItem(current, false);
    }
    m_screen->show();
    m_screen->raise();
    m_screen->activateWindow();
    m_list->setFocus();
    // Tells close that there is a loop to leave.
    m_inLoop = true;
    {
        const ZKeyGrab keys(m_screen);
        ZApplication::enter_loop();
    }
    // A headless run may end the loop from outside.
    m_inLoop = false;
    // The loop can end without close; the picker is then closed here.
    if (m_open) {
        m_open = false;
        m_screen->hide();
    }
    return 0;
}

void MediaFilePicker::slotSelect()
{
    // An empty list still calls finish(0), so the callback sees a success with an empty fileList.
    // A choice does not close the screen; only the callback can.
    const int row = m_list ? m_list->currentItem() : -1;
    if (row < 0 || row >= m_offered.size()) {
        // Nothing to choose from: an empty list.
        m_files.clear();
    } else {
        m_files = { m_offered.at(row).toUtf8() };
    }
    finish(0);
}

void MediaFilePicker::slotCancel()
{
    // A cancel clears the files and closes the picker, whatever the callback does.
    finish(1);
}
