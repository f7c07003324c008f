/*
 * Ties Qt widgets to single fields of a dataset. A FieldLink listens to its data source and calls
 * the owning control's refresh, which reads the field and shows it; user input goes back through
 * FieldForWrite, which first asks the source for edit state. Writing makes the source signal
 * again, so refresh can run in the middle of a write. The edit and the memo hold it off with a
 * writing flag, the date edit ignores its own programmatic changes, and the radio group counts
 * nested selections.
 */
#include "platform/ui/DBControls.h"

#include "platform/base/DateTime.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

FieldLink::FieldLink(QObject* owner, std::function<void()> refresh)
    : QObject(owner), refresh_(std::move(refresh)) {}

void FieldLink::Bind(DataSource* source, const QString& dataField) {
    // Without this, a rebound control would go on refreshing for its old source. Entries never
    // connected are harmless to disconnect.
    for (QMetaObject::Connection& c : connections_)
        disconnect(c);
    source_ = source;
    field_ = dataField;
    // The remembered place belonged to the earlier source and field name.
    index_ = -1;
    if (source_) {
        connections_[0] = connect(source_, &DataSource::dataSetChanged, this, [this] { refresh_(); });
        // A null field means that the change is not tied to one field, so the control refreshes
        // too.
        connections_[1] = connect(source_, &DataSource::recordChanged, this, [this](Field* f) {
            // A field of another name is not the one shown (the name is what the lookup asks).
            if (!f || (f->FieldName().compare(field_, Qt::CaseInsensitive) == 0 && f == FieldOf()))
                refresh_();
        });
        connections_[2] = connect(source_, &DataSource::scrolled, this, [this] { refresh_(); });
        connections_[3] = connect(source_, &DataSource::stateChanged, this, [this] { refresh_(); });
    }
    // Runs for a null source as well, which empties the control instead of leaving the old value
    // on screen.
    refresh_();
}

Field* FieldLink::FieldOf() const {
    if (!source_ || !source_->DataSet() || !source_->DataSet()->Active() || field_.isEmpty())
        return nullptr;
    Query& dataSet = *source_->DataSet();
    // Where the field stood the last time, checked by its name: the lookup runs again only
    // when the dataset's fields changed.
    if (index_ >= 0 && index_ < dataSet.FieldCount() &&
        dataSet.Fields(index_).FieldName().compare(field_, Qt::CaseInsensitive) == 0)
        return &dataSet.Fields(index_);
    Field* field = dataSet.FindField(field_);
    index_ = field ? field->Index() : -1;
    return field;
}

// The read-only test comes before Edit, so a field that cannot be written never puts the dataset
// into edit state.
Field* FieldLink::FieldForWrite() const {
    Field* field = FieldOf();
    if (!field || field->ReadOnly() || !source_->Edit())
        return nullptr;
    // Looked up afresh, since Edit can signal a state change to listeners before it returns.
    return FieldOf();
}

// ---- TDBEdit ----

TDBEdit::TDBEdit(QWidget* parent, const QString& name)
    : QLineEdit(parent), link_(this, [this] { refresh(); }) {
    setObjectName(name);
    connect(this, &QLineEdit::returnPressed, this, [this] { UpdateRecord(); });
}

void TDBEdit::refresh() {
    if (writing_)
        return;
    const Field* field = link_.FieldOf();
    const QString shown = field ? field->AsString() : QString();
    // Setting the same text again would leave the edit as it is (cursor at the end, nothing
    // selected, not modified), only repainted.
    if (shown == text() && cursorPosition() == text().size() && !hasSelectedText() && !isModified())
        return;
    setText(shown);
}

// An unchanged text returns before FieldForWrite, so merely passing through the edit does not
// start an edit of the record.
void TDBEdit::UpdateRecord() {
    const Field* shown = link_.FieldOf();
    if (!shown || isReadOnly() || text() == shown->AsString())
        return;
    // Must be set before FieldForWrite: the state change it causes calls refresh, which would
    // replace the typed text with the old field value before it is stored.
    writing_ = true;
    // Lowers the flag on every way out, including the early return and an exception.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{writing_};
    Field* field = link_.FieldForWrite();
    if (!field)
        return;
    // Spaces alone count as empty: "   " clears the field, while " a " is stored with its spaces.
    if (text().trimmed().isEmpty())
        field->Clear();
    else
        field->SetAsString(text());
}

// The order matters: the text is written first, then refresh shows the field's own form of it, or
// the old value if the write was refused, and OnExit finds both settled.
void TDBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    UpdateRecord();
    refresh();
    if (OnExit)
        OnExit();
}

// ---- TDBText ----

TDBText::TDBText(QWidget* parent, const QString& name)
    : QLabel(parent), link_(this, [this] {
          const Field* field = link_.FieldOf();
          setText(field ? field->AsString() : QString());
      }) {
    setObjectName(name);
}

// ---- TDBMemo ----

TDBMemo::TDBMemo(QWidget* parent, const QString& name)
    : QPlainTextEdit(parent), link_(this, [this] { refresh(); }) {
    setObjectName(name);
}

void TDBMemo::refresh() {
    if (writing_)
        return;
    const Field* field = link_.FieldOf();
    const QString shown = field ? field->AsString() : QString();
    // Setting the same text again would leave the memo as it is (cursor at the start, nothing
    // selected, scrolled to the top, not modified), only laid out and repainted again.
    const QTextCursor cursor = textCursor();
    if (shown == toPlainText() && cursor.position() == 0 && !cursor.hasSelection() &&
        !document()->isModified() && verticalScrollBar()->value() == verticalScrollBar()->minimum() &&
        horizontalScrollBar()->value() == horizontalScrollBar()->minimum())
        return;
    setPlainText(shown);
}

// Unlike TDBEdit, an emptied memo hands the field an empty text and does not call Clear.
void TDBMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    const Field* shown = link_.FieldOf();
    if (!shown || isReadOnly() || toPlainText() == shown->AsString())
        return;
    writing_ = true;
    if (Field* field = link_.FieldForWrite())
        field->SetAsString(toPlainText());
    writing_ = false;
}

// ---- TDBDateEdit ----

TDBDateEdit::TDBDateEdit(QWidget* parent, const QString& name)
    : QDateEdit(parent), link_(this, [this] { refresh(); }) {
    setObjectName(name);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    // Fires for setDate in refresh as well as for the operator; showing_ tells them apart. A null
    // field accepts any newly chosen date, while a date equal to the field's is not written again.
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (showing_)
            return;
        const Field* shown = link_.FieldOf();
        if (!shown || (!shown->IsNull() && ToQDate(shown->AsDateTime()) == date))
            return;
        if (Field* field = link_.FieldForWrite())
            field->SetAsDateTime(FromQDate(date));
    });
}

// A null or missing field is shown as the minimum date. Without showing_, displaying such a record
// would write that date into it.
void TDBDateEdit::refresh() {
    showing_ = true;
    const Field* field = link_.FieldOf();
    const QDate shown = field && !field->IsNull() ? ToQDate(field->AsDateTime()) : minimumDate();
    // The same date again, away from the operator's typing, would only be repainted.
    if (shown != date() || hasFocus())
        setDate(shown);
    showing_ = false;
}

// ---- TDBRadioGroup ----

TDBRadioGroup::TDBRadioGroup(QWidget* parent, const QString& name, const QString& caption,
                             const QStringList& items, const QStringList& values, int columns)
    : QGroupBox(caption, parent), link_(this, [this] { refresh(); }), values_(values),
      group_(new QButtonGroup(this)) {
    setObjectName(name);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(0);
    group_->setExclusive(false); // lets the group show no item
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        item->setObjectName(name + QStringLiteral("Item") + QString::number(i));
        // The button's id is its index in values_, which select and Value rely on.
        group_->addButton(item, i);
        // Fills row by row: with 3 columns, item 4 goes to row 1, column 1.
        grid->addWidget(item, i / columns, i % columns);
    }
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        const Field* field = link_.FieldOf();
        // Taken before select, which may overwrite the field.
        valueBeforeClick_ = field ? field->AsString() : QString();
        select(id, true);
        if (OnClick)
            OnClick();
    });
}

QAbstractButton* TDBRadioGroup::Item(int index) const {
    return group_->button(index);
}

int TDBRadioGroup::ItemIndex() const {
    return shown_;
}

QString TDBRadioGroup::Value() const {
    return shown_ >= 0 ? values_[shown_] : QString();
}

void TDBRadioGroup::SetItemIndex(int index) {
    select(index, true);
}

// Writes the field first, then updates the buttons. A write can re-enter through refresh: if this
// call is number 5, the nested one makes chamadas_ 6, the numbers differ, and this call stops so
// as not to undo the newer selection or report it twice.
void TDBRadioGroup::select(int index, bool write) {
    const int chamada = ++chamadas_;
    if (write && index >= 0) {
        Field* field = link_.FieldOf();
        if (field && field->AsString() != values_[index])
            if (Field* writable = link_.FieldForWrite()) {
                writable->SetAsString(values_[index]);
                // The field's change already selected and reported the item (and whatever
                // its handler chose after it).
                if (chamadas_ != chamada)
                    return;
            }
    }
    // The group is not exclusive, so Qt does not uncheck the others, and a click on the selected
    // item unchecks it; each button is therefore set here.
    for (QAbstractButton* b : group_->buttons())
        b->setChecked(group_->id(b) == index);
    // shown_ is updated before OnChange runs, so the handler reads the new ItemIndex and Value.
    const bool changed = shown_ != index;
    shown_ = index;
    if (changed && OnChange)
        OnChange();
}

// Passes false so that showing a record never writes to it.
void TDBRadioGroup::refresh() {
    const Field* field = link_.FieldOf();
    select(field ? static_cast<int>(values_.indexOf(field->AsString())) : -1, false);
}

} // namespace platform
