#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QObject;
class QSpinBox;
class QTableView;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace platform {
class ComDataPacket;
class ComPort;
class DataSetModel;
class DataSource;
class Query;
class TNumEdit;
} // namespace platform

namespace plant {

class TF_FramePaletizar;
class TF_Global_Form5;
struct TParametrizacaoPeriferico;

// The pieces the receiving detail and the stock-return detail build their screens from, and the
// set-up steps both run the same way. Each form keeps its own controls, names and order.
namespace detailform {

// A label, named when a name is given.
QLabel* Label(const QString& text, QWidget* parent, const char* name = nullptr);
// A lookup button "..." of 24 by 22 pixels that takes no focus.
QToolButton* LookupButton(QWidget* parent, const char* name);
// A named plain panel.
QWidget* Panel(QWidget* parent, const char* name);
// Lays widgets out in a row with no margins and 4 pixels between them, stretching after them
// when stretch is set.
QHBoxLayout* Row(QWidget* host, std::initializer_list<QWidget*> widgets, bool stretch = true);
QHBoxLayout* Row(QWidget* host, std::span<QWidget* const> widgets, bool stretch = true);
// A named panel of the header holding widgets in a row (they move into it).
QWidget* RowPanel(QWidget* parent, const char* name, std::initializer_list<QWidget*> widgets);
QWidget* RowPanel(QWidget* parent, const char* name, std::span<QWidget* const> widgets);
// A number edit with decimals, no thousands separator and a fixed width.
platform::TNumEdit* NumberEdit(QWidget* parent, const char* name, int decimals, int width);
// Runs a step whose failure the form ignores.
void IgnoreErrors(const std::function<void()>& step);

// A dataset on "Data_Base" with the component name given and its statement's lines.
std::unique_ptr<platform::Query> NamedQuery(const char* name, std::span<const char* const> sql = {});
// A form's dataset member and its component name.
struct NamedDataSet {
    std::unique_ptr<platform::Query>* query;
    const char* name;
};
// Creates each dataset, with no statement yet.
void CreateDataSets(std::span<const NamedDataSet> dataSets);
// The named data source of the products grid over items.
platform::DataSource* ItemsSource(QObject* owner, const char* name, platform::Query& items);
// The products grid lets go of its model and the source of its query, before the query goes
// with the form.
void ReleaseItemsGrid(QTableView* grid, platform::DataSource* source);

// The top of the form: "pnlTopo" in the client area holding the header panel (named
// headerName, stretching) with its grid layout; the station panel goes to its right.
struct TopArea {
    QWidget* top;
    QHBoxLayout* layout;
    QWidget* header;
    QGridLayout* grid;
};
TopArea BuildTopArea(TF_Global_Form5& form, const char* headerName);
// The station panel "pnlControles", 300 pixels wide, at the right of the top area.
QWidget* AddStationPanel(const TopArea& area);
// The station panel's column layout.
QVBoxLayout* StationLayout(QWidget* station);

// The hook-rack box count "SpinGancheira": 1 to 9999, 1 at first.
QSpinBox* HookRackSpin(QWidget* parent);

// The station panel's label and palletising controls, in this order: the label check box
// "Imprimir Etiqueta", "Paletizar" (cbPaletizar), the inspection registration "pnlSIF" with
// "edtSif" (whole number), and the label printer's panel "pnlPortaImpressora": port pick list
// and label language (code "edtIdioma", lookup, description "< Nenhum >") in two rows.
struct LabelControlsNames {
    const char* printLabel;
    const char* port;
    const char* languageButton;
    const char* languageText;
    bool sifSeparator;       // the registration shows a thousands separator
    bool languageDigitsOnly; // the language code takes only the digits 0 to 9
};
// The form's members the controls go to.
struct LabelControls {
    QCheckBox*& printLabel;
    QCheckBox*& palletise;
    QWidget*& sifPanel;
    platform::TNumEdit*& sif;
    QWidget*& printerPanel;
    QComboBox*& port;
    QLineEdit*& language;
    QToolButton*& languageButton;
    QLabel*& languageText;
};
// Creates the controls on the station panel; the form lays them out.
void BuildLabelControls(QWidget* station, const LabelControlsNames& names, std::span<const char* const> ports,
                        const LabelControls& members);

// The serial reader (COM2, 9600 baud, 8N1, hardware flow) and scale (COM1, 9600 baud, 8N1, no
// flow) with their packets; the scale's packet keeps its start and stop strings.
struct SerialDevices {
    platform::ComPort*& reader;
    platform::ComDataPacket*& readerPacket;
    platform::ComPort*& scale;
    platform::ComDataPacket*& scalePacket;
};
void BuildSerialDevices(QObject* owner, const char* readerPacketName, const SerialDevices& members);

// The box-entry area "pnlClient": a left column "pnlEsquerda" and, at its right, the
// palletising panel "pnlPaletizar" (300 pixels) holding the frame "F_FramePaletizar1". Returns
// the left column's layout.
struct BoxArea {
    QWidget*& client;
    QWidget*& pallet;
    TF_FramePaletizar*& frame;
};
QVBoxLayout* BuildBoxArea(TF_Global_Form5& form, const BoxArea& members);

// The keyboard-wedge reader's panel "pnlTopoCodBar" with its edit "edtCodBar", added to the
// left column.
void BuildCodeBarPanel(QVBoxLayout* column, QWidget*& panel, QLineEdit*& edit);

// The products group "GroupBoxProdutos" in the left column: a read-only grid of whole rows
// over items and the footer sums "lblTotais" below it. Returns the group's layout.
struct ItemsGroup {
    QGroupBox*& group;
    QTableView*& grid;
    platform::DataSetModel*& model;
    QLabel*& totals;
};
QVBoxLayout* BuildItemsGroup(QVBoxLayout* column, const QString& title, const char* gridName,
                             platform::DataSource& items, bool stretchLastColumn, const ItemsGroup& members);

// A column of the products grid: field, title, width.
struct ItemColumn {
    const char* field;
    const char* title;
    int width;
};
// Shows only the columns given, with their titles, in their order and widths.
void ShowItemColumns(platform::Query& items, platform::DataSource& source, QTableView* grid,
                     platform::DataSetModel* model, std::span<const ItemColumn> columns);
// "Peso: <weight>   Pcs: <pieces>   Cx: <boxes>" of the receiving, 0 while it has no row.
QString ItemTotals(platform::Query& items, const char* weightMask, const char* countMask);

// A header control and the list's header field it shows.
struct HeaderBinding {
    QObject* control;
    const char* field;
};
// Binds each data-aware header control to its field of source.
void BindHeader(platform::DataSource* source, std::span<const HeaderBinding> bindings);

// The station's scales of the company (qryBalanca's :codigo_empresa and :nome_estacao),
// reopened and on the first row.
void OpenStationScales(platform::Query& scales, const QVariant& company, const QString& station);
// The station's peripheral parameters for the scale of the current row of scales (item 0 when
// the station has none).
void LoadStationScale(const platform::Query& scales, const QVariant& company, const QString& station,
                      TParametrizacaoPeriferico& parameters);
// The scale packet's start and stop strings: the characters of CaracterInicio and CaracterFim,
// empty for code 0.
void SetScaleDelimiters(platform::ComDataPacket& packet, const TParametrizacaoPeriferico& parameters);
// The company prefix of generated box numbers: the current company as "000" when its
// label-number parameter (imprime_empresa) is 1, otherwise empty.
QString CompanyLabelPrefix();
// Writes the chosen printer port to "PORTIMPRESSORA.INI" in the station folder (section: the
// form's name, key "PORTIMPRESSORA"); failures are ignored.
void SavePrinterPort(const QString& section, const QString& port);

} // namespace detailform
} // namespace plant
