#pragma once

#include "platform/data/DataSource.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <functional>

class QButtonGroup;

namespace platform {

class Field;

// The link of one data-aware control to one field of a data source's dataset. The control
// shows the field of the current record whenever the record, the row or the state changes;
// a control that writes puts the dataset into edit state through the source (AutoEdit) and
// writes its value into the field. The field is found by name on every use (the place where it
// was found last is tried first, by its name), so the link survives the dataset being closed and
// reopened; with no open dataset or no such field the control shows nothing and writes nothing.
class FieldLink : public QObject {
    Q_OBJECT
public:
    FieldLink(QObject* owner, std::function<void()> refresh);

    DataSource* Source() const { return source_; }
    const QString& DataField() const { return field_; }
    void Bind(DataSource* source, const QString& dataField);
    // The bound field of an open dataset, or nullptr.
    Field* FieldOf() const;
    // Puts the dataset into edit state and answers the field, or nullptr when it cannot.
    Field* FieldForWrite() const;

private:
    QPointer<DataSource> source_;
    QString field_;
    mutable int index_ = -1; // the field's place in the dataset when last found
    std::function<void()> refresh_;
    QMetaObject::Connection connections_[4];
};

// An edit of one field. What was typed reaches the field when the edit loses the focus or
// Enter is pressed (an empty text clears the field); OnExit runs after that, on focus loss.
class TDBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget* parent, const QString& name);
    void Bind(DataSource* source, const QString& dataField) { link_.Bind(source, dataField); }
    const QString& DataField() const { return link_.DataField(); }
    // Writes the typed text into the field now.
    void UpdateRecord();
    std::function<void()> OnExit;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();
    FieldLink link_;
    bool writing_ = false;
};

// A read-only text of one field.
class TDBText : public QLabel {
    Q_OBJECT
public:
    explicit TDBText(QWidget* parent, const QString& name);
    void Bind(DataSource* source, const QString& dataField) { link_.Bind(source, dataField); }

private:
    FieldLink link_;
};

// A multi-line text of one field; written when it loses the focus.
class TDBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* parent, const QString& name);
    void Bind(DataSource* source, const QString& dataField) { link_.Bind(source, dataField); }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();
    FieldLink link_;
    bool writing_ = false;
};

// A date edit (date only) of one field; written at once when the date changes.
class TDBDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TDBDateEdit(QWidget* parent, const QString& name);
    void Bind(DataSource* source, const QString& dataField) { link_.Bind(source, dataField); }

private:
    void refresh();
    FieldLink link_;
    bool showing_ = false;
};

// A radio group of one field: item i stands for Values[i]. Choosing an item writes its value
// into the field at once; a field value that is no item's selects none (ItemIndex -1).
// OnChange runs after every change of the selected item, whatever made it; OnClick only after
// the operator's click.
class TDBRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TDBRadioGroup(QWidget* parent, const QString& name, const QString& caption, const QStringList& items,
                  const QStringList& values, int columns);
    void Bind(DataSource* source, const QString& dataField) { link_.Bind(source, dataField); }

    int ItemIndex() const;
    // Selects an item (and writes its value) as a click would, without OnClick.
    void SetItemIndex(int index);
    QString Value() const;
    QAbstractButton* Item(int index) const;
    // The item of a value, -1 when none.
    int IndexOf(const QString& value) const { return static_cast<int>(values_.indexOf(value)); }
    // The field's value as it stood when the last click arrived.
    const QString& ValueBeforeClick() const { return valueBeforeClick_; }
    int Count() const { return static_cast<int>(values_.size()); }

    std::function<void()> OnChange;
    std::function<void()> OnClick;

private:
    void refresh();
    void select(int index, bool write);
    FieldLink link_;
    QStringList values_;
    QButtonGroup* group_;
    int shown_ = -1;
    int chamadas_ = 0; // selections begun, to see one made while writing the field
    QString valueBeforeClick_;
};

} // namespace platform
