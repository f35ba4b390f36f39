/*
 * Builds the dialog that shows the HTML manual, read from the program's compiled-in resources. It
 * is not modal, so the calculators stay usable beside it.
 */
#include "shell/manualviewer.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The manual lives in a static library: its resource must be registered by hand.
static void registerManualResource() { Q_INIT_RESOURCE(manual); }

namespace shell {

// The path goes through tr(), so a translation can name another page.
QString ManualViewer::source() { return tr(":/manual/de.html"); }

ManualViewer::ManualViewer(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this))
{
    // Must run before setSource() below, which loads the page at once and would find no resource
    // under the qrc path.
    registerManualResource();
    setObjectName(QStringLiteral("Manual"));
    setWindowTitle(tr("Mixolant – Anleitung"));
    setModal(false);
    resize(720, 640);
    m_browser->setObjectName(QStringLiteral("ManualText"));
    m_browser->setAccessibleName(tr("Anleitung"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setSource(QUrl(QStringLiteral("qrc") + source()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
}

} // namespace shell
