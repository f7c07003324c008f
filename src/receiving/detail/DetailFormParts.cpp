/*
 * Builds the widgets, serial devices and data sources of the detail forms and runs the data steps
 * that go with them. The builders create objects under the parent or owner given and store them in
 * the form's own members through structs of references, so nothing is kept here between calls.
 * Order matters: BuildTopArea comes before AddStationPanel, and BuildBoxArea returns the column
 * that BuildCodeBarPanel and BuildItemsGroup fill. The datasets must exist before ItemsSource, and
 * the grid before ShowItemColumns. OpenStationScales sets the row LoadStationScale reads, and that
 * fills the parameters SetScaleDelimiters needs.
 */
#include "receiving/detail/DetailFormParts.h"

#include "core/DataBaseAlias.h"
#include "core/ParametrizacaoPeriferico.h"
#include "core/RotinasBalanca.h"
#include "core/U_VORKA.h"
#include "devices/U_FramePaletizar.h"
#include "framework/C_Global_Form5.h"
#include "platform/base/Format.h"
#include "platform/base/IniFile.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/NumEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace plant::detailform {

namespace {

const QString kArquivoPortaImpressora = QStringLiteral("PORTIMPRESSORA.INI");
const QString kChavePortaImpressora = QStringLiteral("PORTIMPRESSORA");
constexpr int kLarguraControles = 300;
constexpr int kLarguraPaletizar = 300;

// The design settings of the two serial ports.
struct PortaSerial {
    const char* nome;
    const char* porta;
    platform::FlowControl fluxo;
};
constexpr PortaSerial kPortaLeitor{"ComPortLeitor", "COM2", platform::FlowControl::Hardware};
constexpr PortaSerial kPortaBalanca{"ComPortBalanca", "COM1", platform::FlowControl::None};

// Creates a port and gives it its settings without opening it. Speed, data bits, parity and stop
// bits are the same for both devices; name, port and flow control come from design.
platform::ComPort* portaSerial(QObject* owner, const PortaSerial& design) {
    auto* porta = new platform::ComPort(owner);
    porta->setObjectName(QString::fromLatin1(design.nome));
    porta->SetPort(QString::fromLatin1(design.porta));
    porta->SetBaudRate(9600);
    porta->SetDataBits(8);
    porta->SetParity(platform::Parity::None);
    porta->SetStopBits(platform::StopBits::One);
    porta->SetFlowControl(design.fluxo);
    return porta;
}

platform::ComDataPacket* pacote(QObject* owner, const char* nome) {
    auto* p = new platform::ComDataPacket(owner);
    p->setObjectName(QString::fromLatin1(nome));
    return p;
}

} // namespace

QLabel* Label(const QString& text, QWidget* parent, const char* name) {
    auto* l = new QLabel(text, parent);
    // Without a name the objectName stays empty, so the label cannot be found by name later.
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

QToolButton* LookupButton(QWidget* parent, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("..."));
    b->setFixedSize(24, 22);
    // A click leaves the focus where it was, so pressing the button does not by itself count as
    // leaving the field being edited.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QWidget* Panel(QWidget* parent, const char* name) {
    auto* p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(name));
    return p;
}

QHBoxLayout* Row(QWidget* host, std::initializer_list<QWidget*> widgets, bool stretch) {
    // The span looks into the initializer list's array, which lives until the end of the call.
    // That is enough, because the widgets are placed before Row returns and the span is not kept.
    return Row(host, std::span<QWidget* const>(widgets.begin(), widgets.size()), stretch);
}

QHBoxLayout* Row(QWidget* host, std::span<QWidget* const> widgets, bool stretch) {
    // The layout installs itself on host, and a Qt widget takes a single layout, so host must not
    // have one yet. Widgets added to it become children of host.
    auto* l = new QHBoxLayout(host);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    for (QWidget* w : widgets)
        l->addWidget(w);
    if (stretch)
        l->addStretch(1);
    return l;
}

QWidget* RowPanel(QWidget* parent, const char* name, std::initializer_list<QWidget*> widgets) {
    return RowPanel(parent, name, std::span<QWidget* const>(widgets.begin(), widgets.size()));
}

QWidget* RowPanel(QWidget* parent, const char* name, std::span<QWidget* const> widgets) {
    QWidget* c = Panel(parent, name);
    for (QWidget* w : widgets)
        w->setParent(c);
    Row(c, widgets);
    return c;
}

platform::TNumEdit* NumberEdit(QWidget* parent, const char* name, int decimals, int width) {
    auto* e = new platform::TNumEdit(parent, QString::fromLatin1(name));
    e->SetDecimals(decimals);
    e->SetShowSeparator(false);
    e->setFixedWidth(width);
    return e;
}

void IgnoreErrors(const std::function<void()>& step) {
    // Any exception ends here, including one raised to abort an operation. What the step did
    // before it failed remains, and the rest of the step is skipped, so group calls in one step
    // only when that is acceptable.
    try {
        step();
    } catch (...) {
    }
}

std::unique_ptr<platform::Query> NamedQuery(const char* name, std::span<const char* const> sql) {
    auto q = std::make_unique<platform::Query>(kDataBase);
    q->SetName(QString::fromLatin1(name));
    // The lines are decoded as UTF-8, so accented names in a statement survive. With the default
    // empty span the loop adds nothing and the statement stays empty.
    for (const char* linha : sql)
        q->SQL().Add(QString::fromUtf8(linha));
    return q;
}

void CreateDataSets(std::span<const NamedDataSet> dataSets) {
    // The assignment destroys a dataset the member already held. A data source or model still
    // pointing to the old one must be detached before this is called again.
    for (const NamedDataSet& d : dataSets)
        *d.query = NamedQuery(d.name);
}

platform::DataSource* ItemsSource(QObject* owner, const char* name, platform::Query& items) {
    auto* ds = new platform::DataSource(owner);
    ds->setObjectName(QString::fromLatin1(name));
    // The source gets the address of a query it does not own, which is why ReleaseItemsGrid has to
    // detach it before the query is destroyed.
    ds->SetDataSet(&items);
    return ds;
}

// The query belongs to a unique_ptr member of the form, and C++ destroys members before the base
// class deletes the child widgets. Grid and source therefore outlive the query unless they let go
// of it first, from the form's destructor at the latest.
void ReleaseItemsGrid(QTableView* grid, platform::DataSource* source) {
    grid->setModel(nullptr);
    source->SetDataSet(nullptr);
}

TopArea BuildTopArea(TF_Global_Form5& form, const char* headerName) {
    TopArea area{};
    area.top = Panel(form.ClientArea(), "pnlTopo");
    area.layout = new QHBoxLayout(area.top);
    area.layout->setContentsMargins(0, 0, 0, 0);
    area.header = Panel(area.top, headerName);
    // The stretch of 1 gives the header the width left over by the station panel, whose width is
    // fixed.
    area.layout->addWidget(area.header, 1);
    // Added without stretch, so that extra height goes to the box area, which BuildBoxArea adds
    // with a stretch of 1.
    form.ClientLayout()->addWidget(area.top);
    area.grid = new QGridLayout(area.header);
    area.grid->setContentsMargins(6, 4, 6, 4);
    area.grid->setHorizontalSpacing(6);
    area.grid->setVerticalSpacing(3);
    return area;
}

QWidget* AddStationPanel(const TopArea& area) {
    QWidget* station = Panel(area.top, "pnlControles");
    station->setFixedWidth(kLarguraControles);
    // The panel lands at the right because BuildTopArea has already put the header into this
    // layout.
    area.layout->addWidget(station);
    return station;
}

QVBoxLayout* StationLayout(QWidget* station) {
    auto* v = new QVBoxLayout(station);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(3);
    return v;
}

QSpinBox* HookRackSpin(QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QStringLiteral("SpinGancheira"));
    // The range alone lifts the spin box's initial 0 to 1, so a count of zero cannot occur.
    spin->setRange(1, 9999);
    spin->setValue(1);
    return spin;
}

// The struct is const but its members are references to the form's pointers, so the assignments
// below write into the form. The creation order matters because Qt's default tab order follows it.
void BuildLabelControls(QWidget* p, const LabelControlsNames& names, std::span<const char* const> ports,
                        const LabelControls& c) {
    c.printLabel = new QCheckBox(QStringLiteral("Imprimir Etiqueta"), p);
    c.printLabel->setObjectName(QString::fromLatin1(names.printLabel));
    c.palletise = new QCheckBox(QStringLiteral("Paletizar"), p);
    c.palletise->setObjectName(QStringLiteral("cbPaletizar"));
    c.sifPanel = Panel(p, "pnlSIF");
    c.sif = NumberEdit(c.sifPanel, "edtSif", 0, 90);
    // NumberEdit has switched the separator off; this gives each form the setting it asked for.
    c.sif->SetShowSeparator(names.sifSeparator);
    Row(c.sifPanel, {Label(QStringLiteral("S.I.F"), c.sifPanel), c.sif});

    QWidget* panel = c.printerPanel = Panel(p, "pnlPortaImpressora");
    c.port = new QComboBox(panel);
    c.port->setObjectName(QString::fromLatin1(names.port));
    // The ports keep the order given. Adding to an empty combo box selects its first entry, so the
    // first port is the one chosen until the form sets another.
    for (const char* porta : ports)
        c.port->addItem(QString::fromLatin1(porta));
    c.language = new QLineEdit(panel);
    c.language->setObjectName(QStringLiteral("edtIdioma"));
    c.language->setFixedWidth(40);
    // The pattern also matches an empty text, so the code can still be deleted. The validator
    // belongs to the edit and goes with it.
    if (names.languageDigitsOnly)
        c.language->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), c.language));
    c.languageButton = LookupButton(panel, names.languageButton);
    c.languageText = Label(QStringLiteral("< Nenhum >"), panel, names.languageText);
    auto* pg = new QGridLayout(panel);
    pg->setContentsMargins(0, 0, 0, 0);
    pg->addWidget(Label(QStringLiteral("Porta Impressora"), panel), 0, 0);
    // The port list spans columns 1 to 3, the width the code, button and description share in the
    // row below. Column 3 takes the spare width, so a long description has room.
    pg->addWidget(c.port, 0, 1, 1, 3);
    pg->addWidget(Label(QStringLiteral("Idioma"), panel), 1, 0);
    pg->addWidget(c.language, 1, 1);
    pg->addWidget(c.languageButton, 1, 2);
    pg->addWidget(c.languageText, 1, 3);
    pg->setColumnStretch(3, 1);
}

// Each packet is attached to a port that already exists. The scale packet's delimiters are not set
// here: they depend on the station and come later through SetScaleDelimiters.
void BuildSerialDevices(QObject* owner, const char* readerPacketName, const SerialDevices& d) {
    d.reader = portaSerial(owner, kPortaLeitor);
    d.readerPacket = pacote(owner, readerPacketName);
    d.readerPacket->SetComPort(d.reader);
    d.scale = portaSerial(owner, kPortaBalanca);
    d.scalePacket = pacote(owner, "ComDataPacketBalanca");
    d.scalePacket->IncludeStrings = true;
    d.scalePacket->SetComPort(d.scale);
}

QVBoxLayout* BuildBoxArea(TF_Global_Form5& form, const BoxArea& a) {
    a.client = Panel(form.ClientArea(), "pnlClient");
    form.ClientLayout()->addWidget(a.client, 1);
    auto* h = new QHBoxLayout(a.client);
    h->setContentsMargins(0, 0, 0, 0);
    QWidget* esquerda = Panel(a.client, "pnlEsquerda");
    auto* coluna = new QVBoxLayout(esquerda);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    h->addWidget(esquerda, 1);
    a.pallet = Panel(a.client, "pnlPaletizar");
    a.pallet->setFixedWidth(kLarguraPaletizar);
    a.frame = new TF_FramePaletizar(a.pallet);
    a.frame->setObjectName(QStringLiteral("F_FramePaletizar1"));
    // No stretch here, so the frame fills the panel; a stretch item would compete with it for the
    // width.
    Row(a.pallet, {a.frame}, false);
    h->addWidget(a.pallet);
    return coluna;
}

void BuildCodeBarPanel(QVBoxLayout* column, QWidget*& panel, QLineEdit*& edit) {
    // The parent is taken from the column's own widget, so the column must already be installed on
    // one, as the layout from BuildBoxArea is.
    panel = Panel(column->parentWidget(), "pnlTopoCodBar");
    edit = new QLineEdit(panel);
    edit->setObjectName(QStringLiteral("edtCodBar"));
    edit->setMinimumWidth(420);
    Row(panel, {Label(QStringLiteral("CodBar"), panel), edit});
    column->addWidget(panel);
}

QVBoxLayout* BuildItemsGroup(QVBoxLayout* column, const QString& title, const char* gridName,
                             platform::DataSource& items, bool stretchLastColumn, const ItemsGroup& g) {
    g.group = new QGroupBox(title, column->parentWidget());
    g.group->setObjectName(QStringLiteral("GroupBoxProdutos"));
    auto* layout = new QVBoxLayout(g.group);
    layout->setContentsMargins(2, 2, 2, 2);
    // The grid is created as a platform::DataGrid but the form holds it as a QTableView, so code
    // that needs the derived class has to cast.
    g.grid = new platform::DataGrid(g.group);
    g.grid->setObjectName(QString::fromLatin1(gridName));
    g.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    g.grid->verticalHeader()->setVisible(false);
    g.grid->verticalHeader()->setDefaultSectionSize(20);
    if (stretchLastColumn)
        g.grid->horizontalHeader()->setStretchLastSection(true);
    // The model is created with the grid as its parent, since setModel does not take ownership.
    // The view still has to be given a null model in ReleaseItemsGrid, because both live longer
    // than the query.
    g.model = new platform::DataSetModel(items, g.grid);
    g.grid->setModel(g.model);
    layout->addWidget(g.grid, 1);
    g.totals = Label(QString(), g.group, "lblTotais");
    g.totals->setAlignment(Qt::AlignRight);
    layout->addWidget(g.totals);
    return layout;
}

void ShowItemColumns(platform::Query& items, platform::DataSource& source, QTableView* grid,
                     platform::DataSetModel* model, std::span<const ItemColumn> columns) {
    // All fields are hidden first, so a field the query gains later stays out of the grid until it
    // is listed in columns.
    for (int i = 0; i < items.FieldCount(); ++i)
        items.Fields(i).SetVisible(false);
    for (const ItemColumn& c : columns) {
        // The field is looked up without a test, so a listed column must exist in the query.
        platform::Field& f = items.FieldByName(QString::fromLatin1(c.field));
        f.SetVisible(true);
        f.SetDisplayLabel(QString::fromUtf8(c.title));
    }
    // The grid takes the columns shown and their titles again.
    source.SetDataSet(nullptr);
    source.SetDataSet(&items);
    // The columns in the grid's order with their widths.
    QHeaderView* titulos = grid->horizontalHeader();
    // The columns are placed from left to right. Model order A, B, C with C, A, B wanted: for i =
    // 0, C moves from position 2 to 0, giving C, A, B; for i = 1 and 2, A and B are already in
    // place. A later move goes from the right to position i and does not disturb the positions
    // before it. A listed field the model does not show is skipped.
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        for (int coluna = 0; coluna < model->columnCount(); ++coluna)
            if (const platform::Field* f = model->FieldOf(coluna);
                f &&
                f->FieldName().compare(QString::fromLatin1(columns[i].field), Qt::CaseInsensitive) == 0) {
                // moveSection takes visual positions while setColumnWidth takes the model's column
                // number, so the column has to be translated for the move alone.
                titulos->moveSection(titulos->visualIndex(coluna), i);
                grid->setColumnWidth(coluna, columns[i].width);
            }
}

QString ItemTotals(platform::Query& items, const char* weightMask, const char* countMask) {
    // The sums are read from the current row and not added up here, so the query must carry the
    // totals in its rows. The emptiness test comes first because there is no row to read
    // otherwise.
    const auto total = [&items](const char* campo, const char* mascara) {
        return platform::FormatFloat(
            QString::fromLatin1(mascara),
            items.IsEmpty() ? 0.0 : items.FieldByName(QString::fromLatin1(campo)).AsFloat());
    };
    return QStringLiteral("Peso: %1   Pcs: %2   Cx: %3")
        .arg(total("peso_total", weightMask), total("quantidade_pc_total", countMask),
             total("quantidade_caixa_total", countMask));
}

void BindHeader(platform::DataSource* source, std::span<const HeaderBinding> bindings) {
    // Each control is tried against the five data-aware classes and bound by the first that fits.
    // A null pointer or a control of another class is passed over silently, so a new kind of
    // control needs its own branch here.
    for (const HeaderBinding& l : bindings) {
        const QString nome = QString::fromUtf8(l.field);
        if (auto* e = qobject_cast<platform::TDBEdit*>(l.control))
            e->Bind(source, nome);
        else if (auto* t = qobject_cast<platform::TDBText*>(l.control))
            t->Bind(source, nome);
        else if (auto* d = qobject_cast<platform::TDBDateEdit*>(l.control))
            d->Bind(source, nome);
        else if (auto* r = qobject_cast<platform::TDBRadioGroup*>(l.control))
            r->Bind(source, nome);
        else if (auto* m = qobject_cast<platform::TDBMemo*>(l.control))
            m->Bind(source, nome);
    }
}

void OpenStationScales(platform::Query& scales, const QVariant& company, const QString& station) {
    // The query is closed before its parameters change, so that Open runs the statement for the
    // new company and station and does not keep the old rows.
    scales.Close();
    scales.ParamByName(QStringLiteral("codigo_empresa")).SetValue(company);
    scales.ParamByName(QStringLiteral("nome_estacao")).SetAsString(station);
    scales.Open();
    scales.First();
}

void LoadStationScale(const platform::Query& scales, const QVariant& company, const QString& station,
                      TParametrizacaoPeriferico& parameters) {
    // The item comes from the current row, so moving scales to another row before this call loads
    // that scale's parameters.
    const int item =
        scales.IsEmpty()
            ? 0
            : static_cast<int>(scales.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).AsInteger());
    CarregaParametrizacaoPeriferico(company.toInt(), station, item, parameters);
}

void SetScaleDelimiters(platform::ComDataPacket& packet, const TParametrizacaoPeriferico& parameters) {
    // A code other than 0 becomes a string of one character: 13 gives a carriage return. Code 0
    // means no delimiter, because a string holding the null character would not be empty.
    const auto caracter = [](auto codigo) { return codigo != 0 ? QString(QChar(codigo)) : QString(); };
    packet.StartString = caracter(parameters.CaracterInicio);
    packet.StopString = caracter(parameters.CaracterFim);
}

QString CompanyLabelPrefix() {
    platform::Query q(kDataBase);
    for (const char* linha :
         {"SELECT /*PRG #315*/ imprime_empresa", "  FROM vorka_pcp.parametro_numero_etiqueta",
          " WHERE codigo_empresa = :codigo_empresa"})
        q.SQL().Add(QString::fromUtf8(linha));
    // The company is read once, so that the parameter row and the prefix belong to the same one.
    const QVariant atual = EmpresaAtual();
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(atual);
    q.Open();
    // The emptiness test guards the read of the first field. Company 7 with the parameter at 1
    // gives "007"; no row, or a value other than 1, gives an empty prefix.
    return !q.IsEmpty() && q.Fields(0).AsInteger() == 1
               ? platform::FormatFloat(QStringLiteral("000"), atual.toDouble())
               : QString();
}

void SavePrinterPort(const QString& section, const QString& port) {
    IgnoreErrors([&] {
        // Folder and file name are joined as they are, so PastaTemporaria has to end with a
        // separator.
        platform::IniFile ini(PastaTemporaria() + kArquivoPortaImpressora);
        ini.WriteString(section, kChavePortaImpressora, port);
    });
}

} // namespace plant::detailform
