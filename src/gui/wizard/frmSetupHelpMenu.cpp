// frmSetup's Help menu: its items, their handlers, and the site address its web pages lie under.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <optional>
#include <string>

#include "core/content/HelpDocuments.h"
#include "core/content/SiteSetting.h"
#include "gui/windows/frmAbout.h"
#include "gui/wizard/frmSetup.h"

namespace glimforge {

// Each item is stored at the array slot equal to the index its handler receives, and the
// separators and the submenu fill slots too. That is why mnuHelpSub_Click answers 0, 3 and 5, and
// why kSitePages[4] is the page for "Send Feedback", slot 4 of mnuHelpSubSub.
void frmSetup::BuildHelpMenu() {
    m_menuBar->setFont(font());  // the window's own face, not the desktop's menu font
    mnuTopLevel = m_menuBar->addMenu(tr("&Help"));
    mnuTopLevel->setFont(font());
    mnuTopLevel->setObjectName(QStringLiteral("mnuTopLevel0"));

    // The handler is a member-function pointer called with the item's index, so one handler serves
    // several items. The lambda copies the index, and the connection uses this window as its
    // context, so it ends when the window is destroyed.
    const auto addItem = [this](QMenu* menu, const QString& sCaption, auto handler, int iIndex) {
        QAction* item = menu->addAction(sCaption);
        connect(item, &QAction::triggered, this, [this, handler, iIndex] { (this->*handler)(iIndex); });
        return item;
    };
    mnuHelpSub[0] = addItem(mnuTopLevel, tr("Help &Topics"), &frmSetup::mnuHelpSub_Click, 0);
    mnuHelpSub[0]->setShortcut(QKeySequence(Qt::Key_F1));
    // With a window context, F1 fires while any control in the dialog has focus.
    mnuHelpSub[0]->setShortcutContext(Qt::WindowShortcut);
    addAction(mnuHelpSub[0]);  // F1 works on every page, with the menu closed
    // Separators are stored as well, so later items keep their index.
    mnuHelpSub[1] = mnuTopLevel->addSeparator();

    QMenu* web = mnuTopLevel->addMenu(tr("Quillmark on the &Web"));
    web->setFont(font());
    // Slot 2 holds the submenu's own action, and no handler is connected to it.
    mnuHelpSub[2] = web->menuAction();
    mnuHelpSubSub[0] = addItem(web, tr("&Free Stuff"), &frmSetup::mnuHelpSubSub_Click, 0);
    mnuHelpSubSub[1] = addItem(web, tr("&What's Hot"), &frmSetup::mnuHelpSubSub_Click, 1);
    mnuHelpSubSub[2] = addItem(web, tr("Frequently Asked &Questions"), &frmSetup::mnuHelpSubSub_Click, 2);
    mnuHelpSubSub[3] = web->addSeparator();
    mnuHelpSubSub[4] = addItem(web, tr("Send Feedbac&k..."), &frmSetup::mnuHelpSubSub_Click, 4);
    mnuHelpSubSub[5] = web->addSeparator();
    mnuHelpSubSub[6] = addItem(web, tr("Quillmark &Home Page"), &frmSetup::mnuHelpSubSub_Click, 6);

    mnuHelpSub[3] = addItem(mnuTopLevel, tr("Online &Support"), &frmSetup::mnuHelpSub_Click, 3);
    mnuHelpSub[4] = mnuTopLevel->addSeparator();
    mnuHelpSub[5] = addItem(mnuTopLevel, tr("&About Glimforge"), &frmSetup::mnuHelpSub_Click, 5);

    // Each name is taken from its array slot; for example, About becomes mnuHelpSub5.
    for (size_t i = 0; i < mnuHelpSub.size(); ++i) {
        mnuHelpSub[i]->setObjectName(QStringLiteral("mnuHelpSub%1").arg(i));
    }
    for (size_t i = 0; i < mnuHelpSubSub.size(); ++i) {
        mnuHelpSubSub[i]->setObjectName(QStringLiteral("mnuHelpSubSub%1").arg(i));
    }
}

// The address is stored before the refusal is checked, so a refused file still leaves whatever
// address ReadSiteSetting returned; the message box only reports the refusal.
void frmSetup::LoadSiteAddress() {
    const SiteSetting site = ReadSiteSetting(m_sApplicationFolder);
    m_sSiteAddress = site.address;
    if (!site.refusal.empty()) {
        m_seams.messageBoxes.Show(
            this, {MessageId::SiteSettingRefused, QString::fromStdString(site.refusal),
                   MessageIcon::Warning});
    }
}

void frmSetup::mnuHelpSub_Click(int iIndex) {
    switch (iIndex) {
        case 0:
            m_seams.browser.OpenDocument(HelpPagePath(m_sApplicationFolder));
            break;
        case 3:
            m_seams.browser.OpenDocument(SitePage(m_sSiteAddress, "support.htm"));
            break;
        case 5: {
            // The window lives on the stack and is destroyed when ShowModal returns and the case
            // ends.
            frmAbout about(this);  // a fresh window at every showing
            m_seams.modalWindows.ShowModal(about);
            break;
        }
        default:
            break;  // separators and the submenu open nothing
    }
}

void frmSetup::mnuHelpSubSub_Click(int iIndex) {
    // The site page of each item of "Quillmark on the Web"; none for a separator.
    static const std::array<std::optional<std::string>, 7> kSitePages = {
        "products/glimvane/glimforge/freestuff.htm",
        "products/glimvane/glimforge/whatshot.htm",
        "products/glimvane/glimforge/faq.htm",
        std::nullopt,
        "feedback.htm",
        std::nullopt,
        "",  // the home page
    };
    // An index out of range, or a separator's empty entry, opens nothing.
    if (iIndex < 0 || iIndex >= static_cast<int>(kSitePages.size()) || !kSitePages[iIndex]) {
        return;
    }
    m_seams.browser.OpenDocument(SitePage(m_sSiteAddress, *kSitePages[iIndex]));
}

}  // namespace glimforge
