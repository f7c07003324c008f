/*
 * Lays out the frame the forms share: a white toolbar panel on top and a client area that takes
 * the remaining height. Derived constructors fill the toolbar and the menus through the Add
 * methods and attach handlers that run under platform::Guarded. Shortcuts are stored on the menu
 * items but run by FormKeyDown, which searches the form-wide menus. lastItem_ is the insertion
 * point that KeepLast moves and later buttons and dividers obey.
 */
#include "framework/C_Global_Form5.h"

#include "framework/ToolButton.h"
#include "platform/ui/Application.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace plant {

TF_Global_Form5::TF_Global_Form5(QWidget* owner, const QString& name)
    : platform::Form(owner, name), Panel_ToolBar(new QFrame(this)),
      Panel_TopToolBar(new QWidget(Panel_ToolBar)), ToolBar1(new QToolBar(Panel_ToolBar)),
      Panel_Separator_1(new QWidget(ToolBar1)), Bevel_Panel(new QFrame(Panel_ToolBar)),
      client_(new QWidget(this)), clientLayout_(new QVBoxLayout(client_)) {
    SetCaption(QStringLiteral("<Inserir um Título>"));
    SetPosition(platform::FormPosition::ScreenCenter);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    client_->setObjectName(QStringLiteral("ClientArea"));

    Panel_ToolBar->setAutoFillBackground(true);
    QPalette white = Panel_ToolBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(white);
    Panel_TopToolBar->setFixedHeight(5);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    Panel_Separator_1->setFixedWidth(4);
    ToolBar1->addWidget(Panel_Separator_1);
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);

    auto* toolbarLayout = new QVBoxLayout(Panel_ToolBar);
    toolbarLayout->setContentsMargins(0, 0, 0, 0);
    toolbarLayout->setSpacing(0);
    toolbarLayout->addWidget(Panel_TopToolBar);
    toolbarLayout->addWidget(ToolBar1);
    toolbarLayout->addWidget(Bevel_Panel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(client_, 1);
}

QToolButton* TF_Global_Form5::AddButton(const QString& name, const QString& caption, const QString& hint) {
    QToolButton* button = NewToolButton(ToolBar1, name, caption);
    button->setToolTip(hint);
    button->setMinimumSize(70, 26);
    // A click leaves the focus in the control being edited, so handlers that need its text
    // committed must clear the focus themselves.
    button->setFocusPolicy(Qt::NoFocus);
    // A toolbar places widgets by their action, not by the widget, so the action is what gets
    // inserted and named. With a null lastItem_ the button goes at the end.
    QAction* holder = ToolBar1->insertWidget(lastItem_, button);
    holder->setObjectName(name + QStringLiteral("_Item"));
    return button;
}

QAction* TF_Global_Form5::AddDivider(const QString& name) {
    QAction* divider = ToolBar1->insertSeparator(lastItem_);
    divider->setObjectName(name);
    return divider;
}

// Finds the action by the name AddButton gave it: "B_Sair" leads to "B_Sair_Item". The button must
// come from AddButton; otherwise the search yields null and later items are appended.
void TF_Global_Form5::KeepLast(QToolButton* button) {
    lastItem_ = ToolBar1->findChild<QAction*>(button->objectName() + QStringLiteral("_Item"),
                                              Qt::FindDirectChildrenOnly);
}

QMenu* TF_Global_Form5::AddPopupMenu(const QString& name, bool formWide) {
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    if (!formWide)
        return menu;
    // Only menus in this list have their shortcuts run by FormKeyDown.
    formMenus_.push_back(menu);
    // The first form-wide menu gets the right click; later ones add only their shortcuts.
    if (contextMenuPolicy() != Qt::CustomContextMenu) {
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, menu,
                [this, menu](const QPoint& at) { menu->popup(mapToGlobal(at)); });
    }
    return menu;
}

QAction* TF_Global_Form5::AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                                      const QKeySequence& shortcut, std::function<void()> onClick) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    // The form runs the shortcut itself (FormKeyDown), so that keys reach it in one way.
    item->setShortcut(shortcut);
    // Under Qt's default window context the item would also fire by itself, without passing
    // FormKeyDown.
    item->setShortcutContext(Qt::WidgetShortcut);
    if (onClick)
        QObject::connect(item, &QAction::triggered, item, [onClick] { platform::Guarded(onClick); });
    return item;
}

void TF_Global_Form5::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // Qt marks numeric keypad keys with this modifier. Without removing it, Insert on the keypad
    // would not match an item whose shortcut is plain Insert.
    modifiers &= ~Qt::KeypadModifier;
    const QKeySequence pressed(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
    for (QMenu* menu : formMenus_) {
        for (QAction* item : menu->actions()) {
            // A disabled item does not consume the key: the search goes on, and without another
            // match the key stays as it was.
            if (!item->shortcut().isEmpty() && item->shortcut() == pressed && item->isEnabled()) {
                // The key is marked as used before the handler runs, since the handler may close
                // the form. Returning at once also avoids walking on through menus it may have
                // changed.
                key = 0;
                item->trigger();
                return;
            }
        }
    }
}

void TF_Global_Form5::Click(QToolButton* button, std::function<void()> handler) {
    QObject::connect(button, &QToolButton::clicked, button, [handler] { platform::Guarded(handler); });
}

} // namespace plant
