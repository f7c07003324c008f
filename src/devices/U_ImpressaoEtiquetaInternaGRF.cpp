/*
 * Sends stored GRF files to a label printer, package by package, and logs each file sent. Showing
 * the form loads the packages and ticks the ones needed by the layouts whose ids are listed in
 * CLAUSULA_IN under key 99, so those rows have to exist before the form is shown. Confirming
 * copies the ticked package ids to CLAUSULA_IN under key 1, and the file query then picks them up
 * from there. Ticks exist only in the package query's cached rows, which the grid, the three
 * selection buttons and the confirm step share.
 */
#include "devices/U_ImpressaoEtiquetaInternaGRF.h"

#include "core/U_VORKA.h"
#include "devices/GradePallet.h"
#include "devices/LabelPorts.h"
#include "devices/U_PortaImpressao.h"
#include "platform/base/Encoding.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace plant {

namespace {

// The queries built in the constructor carry these keys as the literals 99 and 1 in their SQL
// text, so a change here has to be made there too, or the ids are written under one key and looked
// up under another.
constexpr int kChaveLayouts = 99;
constexpr int kChavePacotes = 1;

// Hands the new model back through the reference argument, so the caller's member is set before
// the grid is returned. The model belongs to owner and the grid to parent, which gives them
// separate lifetimes.
QTableView* Grade(QWidget* parent, const QString& name, platform::DataSource& source,
                  platform::DataSetModel*& model, QObject* owner) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    model = new platform::DataSetModel(source, owner);
    grid->setModel(model);
    return grid;
}

} // namespace

// Builds the widgets and sets the SQL texts but opens no query; FormShow does that, so the key 99
// rows are read at show time and not at construction.
TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ImpressaoEtiquetaInternaGRF")) {
    SetCaption(QStringLiteral("Impressão Etiquetas GRF"));
    resize(640, 460);
    btnConfirmar = AddButton(QStringLiteral("btnConfirmar"), QStringLiteral("&Enviar"),
                             QStringLiteral("Envia .GRF para a Impressora"));
    btnPorta =
        AddButton(QStringLiteral("btnPorta"), QStringLiteral("&Porta"), QStringLiteral("Porta Impressora"));
    Click(btnConfirmar, [this] { btnConfirmarClick(); });
    Click(btnPorta, [this] { btnPortaClick(); });

    PageControl1 = new QTabWidget(ClientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* pacotes = new QWidget;
    pacotes->setObjectName(QStringLiteral("tsPacotes"));
    DS_Pacotes.SetDataSet(&Q_Pacotes);
    grdPacotes = Grade(pacotes, QStringLiteral("grdPacotes"), DS_Pacotes, modelPacotes_, this);
    // Lets the user edit cells by double click, the edit key or typing, which is how a single
    // package is ticked by hand. The layouts grid below turns editing off because it is for
    // information only.
    grdPacotes->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    const auto button = [this, pacotes](const QString& name, const QString& caption,
                                        void (TF_ImpressaoEtiquetaInternaGRF::*click)()) {
        auto* b = new QPushButton(caption, pacotes);
        b->setObjectName(name);
        // The member pointer is captured by value because the slot runs long after this helper has
        // returned. Passing the form as context ties the connection to its lifetime.
        platform::OnSignal(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return b;
    };
    b_SelecionarTodos = button(QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"),
                               &TF_ImpressaoEtiquetaInternaGRF::b_SelecionarTodosClick);
    b_DesmarcarTodos = button(QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"),
                              &TF_ImpressaoEtiquetaInternaGRF::b_DesmarcarTodosClick);
    b_InverterSelecao = button(QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"),
                               &TF_ImpressaoEtiquetaInternaGRF::b_InverterSelecaoClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(b_SelecionarTodos);
    buttons->addWidget(b_DesmarcarTodos);
    buttons->addWidget(b_InverterSelecao);
    buttons->addStretch();
    auto* pacotesLayout = new QVBoxLayout(pacotes);
    pacotesLayout->addWidget(grdPacotes, 1);
    pacotesLayout->addLayout(buttons);
    PageControl1->addTab(pacotes, QStringLiteral("Pacotes"));

    auto* layouts = new QWidget;
    layouts->setObjectName(QStringLiteral("tsLayouts"));
    DS_Layouts.SetDataSet(&Q_Layouts);
    grdLayouts = Grade(layouts, QStringLiteral("grdLayouts"), DS_Layouts, modelLayouts_, this);
    grdLayouts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(layouts))->addWidget(grdLayouts);
    PageControl1->addTab(layouts, QStringLiteral("Layouts Utilizados"));
    ClientLayout()->addWidget(PageControl1, 1);

    // SELECIONADO is a constant 0 and not a table column, so each opening starts with nothing
    // ticked. The ordering by id is required by the matching walk in FormShow.
    Q_Pacotes.SQL().SetText(QStringLiteral("SELECT 0 SELECIONADO, P.*\n"
                                           "  FROM VORKA_PCP.PACOTE_GRF P\n"
                                           " ORDER BY P.ID_PACOTE_GRF"));
    // Keeps posted ticks in memory. SELECIONADO has no column behind it to be written to, and
    // nothing here applies the cache to the database.
    Q_Pacotes.SetCachedUpdates(true);
    Q_Layouts.SQL().SetText(
        QStringLiteral("SELECT L.ID_LAYOUT_EXP, L.DESCRICAO\n"
                       "  FROM VORKA_VEN.LAYOUT_EXP L\n"
                       " WHERE L.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM VORKA.CLAUSULA_IN C "
                       "WHERE C.CHAVE = 99)\n"
                       " ORDER BY L.ID_LAYOUT_EXP"));
    // DISTINCT gives one row per package even when several layouts share it, and the order matches
    // that of Q_Pacotes. The walk in FormShow relies on both.
    Q_PacotesLayouts.SQL().SetText(
        QStringLiteral("SELECT DISTINCT G.ID_PACOTE_GRF\n"
                       "  FROM VORKA_VEN.LAYOUT_EXP_GRF G\n"
                       " WHERE G.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM VORKA.CLAUSULA_IN C "
                       "WHERE C.CHAVE = 99)\n"
                       " ORDER BY G.ID_PACOTE_GRF"));
    Q_ArquivosGRF.SQL().SetText(
        QStringLiteral("SELECT A.ID_ARQUIVOS_GRF, A.NOME_ARQUIVO, A.ARQUIVO, P.DESCRICAO\n"
                       "  FROM VORKA_PCP.ARQUIVOS_GRF A, VORKA_PCP.PACOTE_GRF P\n"
                       " WHERE P.ID_PACOTE_GRF = A.ID_PACOTE_GRF\n"
                       "   AND A.ID_PACOTE_GRF IN (SELECT C.NUMERO FROM VORKA.CLAUSULA_IN C "
                       "WHERE C.CHAVE = 1)\n"
                       " ORDER BY A.ID_PACOTE_GRF, A.ID_ARQUIVOS_GRF"));
}

// Detaches both sources from their queries before the members are destroyed, so that no source is
// left pointing at a query that is already gone.
TF_ImpressaoEtiquetaInternaGRF::~TF_ImpressaoEtiquetaInternaGRF() {
    DS_Pacotes.SetDataSet(nullptr);
    DS_Layouts.SetDataSet(nullptr);
}

// Closing and reopening the queries drops ticks left from an earlier showing and picks up the
// current key 99 rows before the needed packages are ticked again.
void TF_ImpressaoEtiquetaInternaGRF::FormShow() {
    Q_Pacotes.Close();
    Q_Pacotes.Open();
    AjustaColunasGrade(Q_Pacotes, grdPacotes,
                       {{"SELECIONADO", "Selecionado"},
                        {"ID_PACOTE_GRF", "Código Pacote"},
                        {"DESCRICAO", "Descrição Pacote"}});
    Q_Layouts.Close();
    Q_Layouts.Open();
    AjustaColunasGrade(Q_Layouts, grdLayouts, {{"ID_LAYOUT_EXP", "Código"}, {"DESCRICAO", "Descrição"}});
    btnConfirmar->setEnabled(!Q_Pacotes.IsEmpty());

    // Both walks go in ascending id order; a needed package that is not among the packages
    // is passed over so that the ones after it are still found.
    Q_PacotesLayouts.Close();
    Q_PacotesLayouts.Open();
    Q_PacotesLayouts.First();
    // With packages 1, 2, 4, 5 and needed ids 2, 3, 5: package 1 matches nothing, 2 is ticked and
    // the needed side moves to 3, package 4 skips 3 and stops at 5, and 5 is ticked. The loop ends
    // as soon as either side runs out.
    for (Q_Pacotes.First(); !Q_Pacotes.Eof() && !Q_PacotesLayouts.Eof(); Q_Pacotes.Next()) {
        const double pacote = Q_Pacotes.FieldByName(QStringLiteral("ID_PACOTE_GRF")).AsFloat();
        while (!Q_PacotesLayouts.Eof() &&
               Q_PacotesLayouts.FieldByName(QStringLiteral("ID_PACOTE_GRF")).AsFloat() < pacote)
            Q_PacotesLayouts.Next();
        // The end is tested again because the skipping loop above may have run past the last
        // needed id, leaving no row to compare.
        if (!Q_PacotesLayouts.Eof() &&
            Q_PacotesLayouts.FieldByName(QStringLiteral("ID_PACOTE_GRF")).AsFloat() == pacote) {
            Q_Pacotes.Edit();
            Q_Pacotes.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(1);
            Q_Pacotes.Post();
            Q_PacotesLayouts.Next();
        }
    }
    Q_Pacotes.First();
    PageControl1->setCurrentIndex(0);
}

// Applies novo to the tick of each package, passing the current value and storing the result.
// CheckBrowseMode comes first so that a cell still being edited in the grid is settled before the
// cursor moves.
void TF_ImpressaoEtiquetaInternaGRF::MarcaTodos(const std::function<int(int atual)>& novo) {
    Q_Pacotes.CheckBrowseMode();
    for (Q_Pacotes.First(); !Q_Pacotes.Eof(); Q_Pacotes.Next()) {
        platform::Field& selecionado = Q_Pacotes.FieldByName(QStringLiteral("SELECIONADO"));
        Q_Pacotes.Edit();
        selecionado.SetAsInteger(novo(static_cast<int>(selecionado.AsInteger())));
        Q_Pacotes.Post();
    }
}

void TF_ImpressaoEtiquetaInternaGRF::b_SelecionarTodosClick() {
    MarcaTodos([](int) { return 1; });
}

void TF_ImpressaoEtiquetaInternaGRF::b_DesmarcarTodosClick() {
    MarcaTodos([](int) { return 0; });
}

void TF_ImpressaoEtiquetaInternaGRF::b_InverterSelecaoClick() {
    // Any value other than 0 counts as ticked: 0 becomes 1, while 1 or a hand-typed 5 becomes 0.
    MarcaTodos([](int atual) { return atual == 0 ? 1 : 0; });
}

void TF_ImpressaoEtiquetaInternaGRF::btnPortaClick() {
    // The form has this one as owner, but the unique_ptr frees it when the handler returns, so
    // repeated openings do not pile up as children.
    auto form = std::make_unique<TF_PortaImpressao>(this);
    form->ShowModal();
}

// Clears the layout ids before the base class handles the exit, so that they are not mixed with
// those of a later showing.
void TF_ImpressaoEtiquetaInternaGRF::B_SairClick() {
    LimpaClausulaIn(kChaveLayouts);
    TF_Single_Form5::B_SairClick();
}

// Picks the route from the port name. GENERIC in any letter case and exactly PRN go out as a raw
// spooler job, exactly TSPRN goes through the text channel, and any other name is turned into a
// device path and written directly. The text channel takes the string as it is, while the other
// routes get ANSI bytes.
void TF_ImpressaoEtiquetaInternaGRF::EnviaArquivo(const QString& porta, const QString& dados) {
    const QString texto = dados + QStringLiteral("\r\n");
    const bool generico = porta.compare(QLatin1String("GENERIC"), Qt::CaseInsensitive) == 0;
    if (generico || porta == QLatin1String("PRN")) {
        const RawJobResult job =
            printSink().RawJob(generico ? QStringLiteral("GENERIC") : QString(),
                               QString::fromLatin1(kSpoolerDocumentName), platform::ToAnsi(texto));
        // The raw job reports failure in its result, so it is turned into an exception here. That
        // leaves the sending loop in btnConfirmarClick before the file is logged or counted.
        if (!job.ok)
            throw platform::EInOutError(QStringLiteral("Problemas ao enviar dados para a impressora ") +
                                        porta + QStringLiteral(" (") + QString::number(job.errorCode) +
                                        QStringLiteral(")"));
    } else if (porta == QLatin1String("TSPRN")) {
        printSink().TextChannel(texto);
    } else {
        printSink().WriteDevice(LabelDevicePath(porta), platform::ToAnsi(texto));
    }
}

void TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick() {
    if (platform::MessageDlg(QStringLiteral("Deseja enviar os arquivos selecionados para a impressora ?"),
                             platform::MsgDlgType::Confirmation, platform::mbYesNo) != platform::mrYes)
        return;
    // Removes ids from an earlier send first; otherwise those packages would be printed again
    // along with the current selection.
    LimpaClausulaIn(kChavePacotes);
    if (!QFile::exists(ArquivoPortaImpressao())) {
        platform::MessageDlg(QStringLiteral("A porta de impressão não foi selecionada!"),
                             platform::MsgDlgType::Error, platform::mbOK);
        return;
    }
    // Read once before the loop, so all files of this run go to the same port and are logged with
    // it.
    const QString porta = LePortaImpressao();
    Q_Pacotes.CheckBrowseMode();
    // Only a tick of exactly 1 selects a package.
    for (Q_Pacotes.First(); !Q_Pacotes.Eof(); Q_Pacotes.Next())
        if (Q_Pacotes.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() == 1)
            InsereClausulaIn(kChavePacotes, Q_Pacotes.FieldByName(QStringLiteral("ID_PACOTE_GRF")).AsFloat());
    Q_Pacotes.First();
    // Has to be reopened after the inserts above, since the key 1 rows are evaluated when the
    // query opens.
    Q_ArquivosGRF.Close();
    Q_ArquivosGRF.Open();
    int enviados = 0;
    for (Q_ArquivosGRF.First(); !Q_ArquivosGRF.Eof(); Q_ArquivosGRF.Next()) {
        EnviaArquivo(porta, Q_ArquivosGRF.FieldByName(QStringLiteral("ARQUIVO")).AsString());
        const QString etiqueta = QDir::current().filePath(QStringLiteral("etiqueta.txt"));
        if (QFile::exists(etiqueta))
            QFile::remove(etiqueta);
        platform::Query registro;
        // The block commits its own insert, and runs only after the file was sent. If the second
        // of three files fails, the first stays logged, and the second and third have no row. The
        // COMMIT also covers other work pending in the same session.
        registro.SQL().SetText(QStringLiteral(
            "BEGIN\n"
            "  INSERT INTO VORKA_PCP.ARQUIVOS_GRF_IMPRESSAO (ID_ARQUIVOS_GRF_IMPRESSAO, ID_ARQUIVOS_GRF,\n"
            "         DESCRICAO_PACOTE, NOME_ARQUIVO, DATA_IMPRESSAO, USUARIO_IMPRESSAO, "
            "ESTACAO_TRABALHO,\n"
            "         PORTA_IMPRESSAO)\n"
            "  VALUES (VORKA_PCP.SQ_ARQUIVOS_GRF_IMPRESSAO.NEXTVAL, :ID_ARQUIVOS_GRF, "
            ":DESCRICAO_PACOTE,\n"
            "         :NOME_ARQUIVO, SYSDATE, :USUARIO_IMPRESSAO, :ESTACAO_TRABALHO, "
            ":PORTA_IMPRESSAO);\n"
            "  COMMIT;\n"
            "END;"));
        registro.ParamByName(QStringLiteral("ID_ARQUIVOS_GRF"))
            .SetAsFloat(Q_ArquivosGRF.FieldByName(QStringLiteral("ID_ARQUIVOS_GRF")).AsFloat());
        registro.ParamByName(QStringLiteral("DESCRICAO_PACOTE"))
            .SetAsString(Q_ArquivosGRF.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        registro.ParamByName(QStringLiteral("NOME_ARQUIVO"))
            .SetAsString(
                platform::Trim(Q_ArquivosGRF.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString()));
        registro.ParamByName(QStringLiteral("USUARIO_IMPRESSAO")).SetAsString(platform::Trim(UsuarioBanco()));
        registro.ParamByName(QStringLiteral("ESTACAO_TRABALHO")).SetAsString(NomeTerminal());
        registro.ParamByName(QStringLiteral("PORTA_IMPRESSAO")).SetAsString(porta);
        registro.ExecSQL();
        ++enviados;
    }
    // Also reached when packages were ticked but hold no files. The form stays open so the
    // selection can be changed, whereas a successful send closes it.
    if (enviados == 0) {
        platform::MessageDlg(QStringLiteral("É Necessário selecionar ao menos um arquivo!"),
                             platform::MsgDlgType::Warning, platform::mbOK);
        return;
    }
    platform::ShowMessage(QStringLiteral("Registros Enviados com Sucesso!"));
    Close();
}

} // namespace plant
