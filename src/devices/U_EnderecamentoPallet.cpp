/*
 * Puts pallets into warehouse addresses and takes them out again, driven by label readings. A
 * reading arrives from the serial port, the bar code field or a typed prompt and goes through
 * ProcessaLeitura, which tells chamber, address and pallet labels apart by their first letter.
 * Chamber and address readings set the shared ids V_ID_CAMARA and V_ID_ENDERECO; a pallet reading
 * is checked, added to clausula_in, shown in the grid and confirmed at once. Confirmation walks
 * the rows of the grid query, so the grid has to be reloaded after clausula_in changes and before
 * confirming. Changing chamber, address or operation empties the list, which ties the listed
 * pallets to one destination.
 */
#include "devices/U_EnderecamentoPallet.h"

#include "core/DataBaseAlias.h"
#include "core/RotinasBalanca.h"
#include "core/U_VORKA.h"
#include "devices/GradePallet.h"
#include "devices/U_ConsultaPallet.h"
#include "framework/U_ImpressaoEtiquetasMensagem.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Database.h"
#include "platform/data/TransactionScope.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComPortSetup.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumEdit.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace plant {

TF_EnderecamentoPallet* F_EnderecamentoPallet = nullptr;

namespace {

// Placeholder inside kTextoGrade where AtualizaGrid puts the pallet restriction. It is a valid SQL
// comment, so the statement still parses with the marker left in it. The spelling here must match
// the one in the query text exactly, or the restriction is never inserted and the grid lists the
// whole table.
const QString kMarcaIn = QStringLiteral("/*CLAUSULA IN*/");
// Font size of the destination-market refusal at the reader.
constexpr int kFonteMercado = 20;

// The left joins keep a pallet in the grid even when it has no product, client, contract or
// address; the DECODE on the key then yields null instead of a lone " - ". Product codes are
// padded to eight digits, so 123 shows as 00000123. The column aliases are the names AtualizaGrid
// uses for the headings, and ID_PALLET is also read back by b_confirmaClick.
const QString kTextoGrade = QStringLiteral(
    "SELECT P.ID_PALLET,\n"
    "       DECODE(P.TIPO, 'M', 'MISTO', 'NORMAL') TIPO,\n"
    "       DECODE(P.TIPO, 'M', 'MISTO', SUBSTR(LPAD(PR.CODIGO_PRODUTO, 8, '0') || ' - ' || PR.DESCRICAO, 1, "
    "100)) "
    "PRODUTO,\n"
    "       DECODE(P.CODIGO_CLIENTE, NULL, NULL, SUBSTR(P.CODIGO_CLIENTE || ' - ' || EN.RAZAO_SOCIAL, 1, "
    "100)) "
    "CLIENTE,\n"
    "       DECODE(P.ID_CONTRATO, NULL, NULL, P.ID_CONTRATO || ' - ' || CT.DESCRICAO) CONTRATO,\n"
    "       DECODE(E.ID_ENDERECO_ALMOXARIFADO, NULL, NULL, E.BUSCA || ' - ' || E.DESCRICAO) ENDERECO,\n"
    "       DECODE(C.ID_CAMARA, NULL, NULL, C.CODIGO_CAMARA || ' - ' || C.DESCRICAO) CAMARA,\n"
    "       (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L WHERE L.ID_PALLET = P.ID_PALLET) QTDE_ETIQUETAS,\n"
    "       DECODE(P.SITUACAO, 'C', 'COMPLETO', 'I', 'INCOMPLETO', 'A', 'ABERTO') SITUACAO,\n"
    "       DECODE(P.ORIGEM, 'E', 'Estocagem', 'R', 'Recepção', 'P', 'Producao') ORIGEM\n"
    "  FROM VORKA_PCP.PALLET P\n"
    "  LEFT JOIN VORKA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN VORKA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = P.CODIGO_CLIENTE\n"
    "  LEFT JOIN VORKA_PCP.CONTRATO CT ON CT.ID_CONTRATO = P.ID_CONTRATO\n"
    "  LEFT JOIN VORKA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_ENDERECO_ALMOXARIFADO = "
    "P.ID_ENDERECO_ALMOXARIFADO\n"
    "  LEFT JOIN VORKA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA\n"
    " WHERE 1 = 1\n"
    "   /*CLAUSULA IN*/\n"
    " ORDER BY P.ID_PALLET");

// Availability of an address: 'U' not taken, 'L', or 'C' with fewer pallets than positions.
const QString kDisponivel = QStringLiteral(
    "   AND E.ATIVO = 1\n"
    "   AND ((E.TIPO_ENDERECO = 'U' AND NVL(E.ALOCADO, 0) = 0) OR E.TIPO_ENDERECO = 'L' OR\n"
    "        (E.TIPO_ENDERECO = 'C' AND (SELECT COUNT(*) FROM VORKA_PCP.PALLET PA\n"
    "                                     WHERE PA.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO)\n"
    "                                    < NVL(E.NUMERO_POSICOES, 0)))\n");

// Used for the refusal text in ProcessaPallet. It knows 'E' as well, which the DECODE of the grid
// query does not translate.
QString SituacaoPallet(const QString& situacao) {
    struct Descricao {
        const char* codigo;
        const char* texto;
    };
    static const Descricao descricoes[] = {
        {"C", "COMPLETO"}, {"I", "INCOMPLETO"}, {"A", "ABERTO"}, {"E", "ENCERRADO"}};
    for (const Descricao& d : descricoes)
        if (situacao == QLatin1String(d.codigo))
            return QString::fromLatin1(d.texto);
    // An unknown code gives a null string, so the message shows empty quotes where the status
    // would be.
    return {};
}

// A query of the form's database, opened with its parameters bound as numbers.
std::unique_ptr<platform::Query> Consulta(const QString& sql,
                                          std::initializer_list<std::pair<const char*, QVariant>> params) {
    auto q = std::make_unique<platform::Query>(kDataBase);
    q->SQL().SetText(sql);
    // A value held as QString is bound as text and anything else as a number. A name that occurs
    // several times in the SQL, as :ID_CAMARA does in ChecaMistura, is listed once by the caller.
    for (const auto& [nome, valor] : params) {
        platform::Param& param = q->ParamByName(QString::fromLatin1(nome));
        if (valor.typeId() == QMetaType::QString)
            param.SetAsString(valor.toString());
        else
            param.SetAsFloat(valor.toDouble());
    }
    q->Open();
    // The query is handed over open and positioned on its first row, if there is one. Callers test
    // IsEmpty before reading fields, except where a COUNT(*) without GROUP BY guarantees a row. It
    // closes when the returned pointer goes out of scope.
    return q;
}

// Runs a statement that returns no rows, here the PKG_PALLET calls. Errors are left to propagate,
// because b_confirmaClick turns them into a rollback.
void Executa(const QString& sql, std::initializer_list<std::pair<const char*, double>> params) {
    platform::Query q(kDataBase);
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params)
        q.ParamByName(QString::fromLatin1(nome)).SetAsFloat(valor);
    q.ExecSQL();
}

// Takes the QString message of the platform's own exception directly and falls back to what(),
// read as UTF-8, for other exceptions. The added line tells the operator that nothing was kept, so
// it belongs only where the transaction has been rolled back.
QString OperacaoCancelada(const std::exception& erro) {
    const auto* own = dynamic_cast<const platform::Exception*>(&erro);
    return (own ? own->message() : QString::fromUtf8(erro.what())) +
           QStringLiteral("\n\nOperação cancelada!");
}

// Shows or hides according to the last argument, despite the name. Visibility is switched on the
// toolbar action named after the button plus "_Item", since a widget in a QToolBar is shown or
// hidden through its action and not through its own setVisible. If no such action is found the
// button is left as it is.
QToolButton* HideButton(QToolBar* bar, QToolButton* button, bool visible) {
    if (QAction* holder = bar->findChild<QAction*>(button->objectName() + QStringLiteral("_Item")))
        holder->setVisible(visible);
    return button;
}

// Builds one labelled row of shortcut hint, number field, search button and description. The three
// reference parameters are outputs that fill the form's own pointers, while the widgets belong to
// the returned panel through Qt parenting, so the form must not delete them itself.
QWidget* Painel(QWidget* parent, const QString& name, const QString& tecla, const QString& titulo,
                TNumEdit*& edit, const QString& editName, QPushButton*& busca, const QString& buscaName,
                QLabel*& descricao, const QString& descricaoName) {
    auto* panel = new QGroupBox(titulo, parent);
    panel->setObjectName(name);
    auto* hint = new QLabel(tecla, panel);
    edit = new TNumEdit(panel, editName);
    // The field holds a code, not a quantity, so decimals and the thousands separator are switched
    // off: 1234 must not appear as 1.234.
    edit->SetDecimals(0);
    edit->SetShowSeparator(false);
    edit->setFixedWidth(110);
    busca = new QPushButton(QStringLiteral("..."), panel);
    busca->setObjectName(buscaName);
    busca->setFixedWidth(32);
    busca->setToolTip(QStringLiteral("F3 - Consulta"));
    descricao = new QLabel(panel);
    descricao->setObjectName(descricaoName);
    auto* layout = new QHBoxLayout(panel);
    layout->addWidget(hint);
    layout->addWidget(edit);
    layout->addWidget(busca);
    // The stretch factor gives the spare width to the description, leaving the field and button at
    // their fixed sizes.
    layout->addWidget(descricao, 1);
    return panel;
}

} // namespace

TF_EnderecamentoPallet::TF_EnderecamentoPallet(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_EnderecamentoPallet")) {
    SetCaption(QStringLiteral("Endereçamento Pallets"));
    resize(1240, 640);
    B_Sair->setText(QStringLiteral("<F1> &Sair"));
    B_Consulta = AddButton(QStringLiteral("B_Consulta"), QStringLiteral("<F2> &Consulta"), QString());
    SpeedButton3 = AddButton(QStringLiteral("SpeedButton3"), QStringLiteral("<F8> Configurar"), QString());
    B_CodBarManual = AddButton(QStringLiteral("B_CodBarManual"), QStringLiteral("CodBar &Manual"), QString());
    for (QToolButton* b : {B_Sair, B_Consulta, SpeedButton3, B_CodBarManual})
        b->setMinimumWidth(110);
    // The button starts hidden, but its click handler is still connected and F2 in FormKeyDown
    // opens the same search.
    HideButton(ToolBar1, B_Consulta, false);
    Click(B_Consulta, [this] { B_ConsultaClick(); });
    Click(SpeedButton3, [this] { SpeedButton3Click(); });
    Click(B_CodBarManual, [this] { B_CodBarManualClick(); });

    QWidget* client = ClientArea();
    auto* codBar = new QGroupBox(QStringLiteral("Código de Barras"), client);
    codBar->setObjectName(QStringLiteral("pnlCodBar"));
    EdtCodBar = new QLineEdit(codBar);
    EdtCodBar->setObjectName(QStringLiteral("EdtCodBar"));
    QFont big = EdtCodBar->font();
    big.setPointSize(14);
    EdtCodBar->setFont(big);
    // textEdited fires for typing only, not for setText, so rewriting the text here does not call
    // the handler again. setText moves the cursor to the end, which is why its position is saved
    // and restored; otherwise a correction in the middle of the code would jump to the end after
    // one character.
    connect(EdtCodBar, &QLineEdit::textEdited, EdtCodBar, [this](const QString& text) {
        const int cursor = EdtCodBar->cursorPosition();
        EdtCodBar->setText(text.toUpper());
        EdtCodBar->setCursorPosition(cursor);
    });
    // Lets eventFilter see the field lose focus, which is the moment its text is taken as a
    // reading.
    EdtCodBar->installEventFilter(this);
    (new QHBoxLayout(codBar))->addWidget(EdtCodBar);

    cxRadioGroup1 = new QGroupBox(QStringLiteral("Operação - F7"), client);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    rbEntrada = new QRadioButton(QStringLiteral("Entrada"), cxRadioGroup1);
    rbEntrada->setObjectName(QStringLiteral("rbEntrada"));
    rbSaida = new QRadioButton(QStringLiteral("Saída"), cxRadioGroup1);
    rbSaida->setObjectName(QStringLiteral("rbSaida"));
    // Checked before the signal is connected, so the toggle handler does not run yet. It works on
    // panels and number fields that are created further down.
    rbEntrada->setChecked(true);
    auto* radios = new QHBoxLayout(cxRadioGroup1);
    radios->addWidget(rbEntrada);
    radios->addWidget(rbSaida);
    // One connection is enough: the two radio buttons share a parent and exclude each other, so a
    // change to either one toggles rbEntrada exactly once.
    platform::OnSignal(rbEntrada, &QRadioButton::toggled, this, [this] { cxRadioGroup1PropertiesChange(); });

    pnlCamara = Painel(client, QStringLiteral("pnlCamara"), QStringLiteral("F4"), QStringLiteral("Câmara"),
                       nEdtCamara, QStringLiteral("nEdtCamara"), b_Camara, QStringLiteral("b_Camara"),
                       lblCamara, QStringLiteral("lblCamara"));
    pnlEndereco = Painel(client, QStringLiteral("pnlEndereco"), QStringLiteral("F6"),
                         QStringLiteral("Endereço"), nEdtEndereco, QStringLiteral("nEdtEndereco"), b_endereco,
                         QStringLiteral("b_endereco"), lblEndereco, QStringLiteral("lblEndereco"));
    b_confirma = new QPushButton(QStringLiteral("Confirma"), pnlCamara);
    b_confirma->setObjectName(QStringLiteral("b_confirma"));
    pnlCamara->layout()->addWidget(b_confirma);
    b_confirma2 = new QPushButton(QStringLiteral("Confirma"), pnlEndereco);
    b_confirma2->setObjectName(QStringLiteral("b_confirma2"));
    pnlEndereco->layout()->addWidget(b_confirma2);
    // Both panels have a confirm button because the chamber panel can be hidden; the two lead to
    // the same handler.
    for (QPushButton* b : {b_confirma, b_confirma2})
        platform::OnSignal(b, &QPushButton::clicked, this, [this] { b_confirmaClick(); });
    platform::OnSignal(b_Camara, &QPushButton::clicked, this, [this] { b_CamaraClick(); });
    platform::OnSignal(b_endereco, &QPushButton::clicked, this, [this] { b_enderecoClick(); });
    // The filter records the value each field had when it gained focus. The exit handlers compare
    // against that value to decide whether the pallet list has to be emptied.
    nEdtCamara->installEventFilter(this);
    nEdtEndereco->installEventFilter(this);
    // The exit handlers can raise exceptions, for example through ChecaBloqueio. Guarded keeps
    // them inside the callback, as Qt does not support exceptions passing through its event
    // delivery.
    nEdtCamara->OnExit = [this](TNumEdit*) { platform::Guarded([this] { nEdtCamaraExit(); }); };
    nEdtEndereco->OnExit = [this](TNumEdit*) { platform::Guarded([this] { edtEnderecoExit(); }); };

    DBGrid1 = new QTableView(client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->setVisible(false);
    // Clicking a row must not take the focus from the bar code field, since losing focus there
    // counts as the end of a reading.
    DBGrid1->setFocusPolicy(Qt::NoFocus);
    DBGrid1->setWordWrap(false);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The dataset is attached before the model is built on the data source and given to the grid.
    DS_Pallet.SetDataSet(&Q_Pallet);
    model_ = new platform::DataSetModel(DS_Pallet, this);
    DBGrid1->setModel(model_);

    auto* top = new QHBoxLayout;
    top->addWidget(codBar, 2);
    top->addWidget(cxRadioGroup1, 1);
    ClientLayout()->addLayout(top);
    ClientLayout()->addWidget(pnlCamara);
    ClientLayout()->addWidget(pnlEndereco);
    ClientLayout()->addWidget(DBGrid1, 1);

    ComPort3 = new platform::ComPort(this);
    ComPort3->setObjectName(QStringLiteral("ComPort3"));
    ComDataPacketLeitor = new platform::ComDataPacket(this);
    ComDataPacketLeitor->setObjectName(QStringLiteral("ComDataPacketLeitor"));
    ComDataPacketLeitor->OnPacket = [this](const QString& packet) { ComDataPacketLeitorPacket(packet); };

    Q_Pallet.SQL().SetText(kTextoGrade);
    Q_Parametros.SQL().SetText(QStringLiteral("SELECT MENSAGEM_AUTOMATICA, INFORMA_CAMARA_ENDERECAMENTO\n"
                                              "  FROM VORKA_PCP.PARAMETROS\n"
                                              " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // The message dialog is a global shared between forms. It is created here only if nobody has
    // done so, and then has this form as its parent, a fact the destructor uses to decide
    // ownership.
    if (!F_ImpressaoEtiquetasMensagem)
        F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(this);
}

TF_EnderecamentoPallet::~TF_EnderecamentoPallet() {
    // Deletes the dialog only when this form is its parent; one created by another owner is left
    // alone. Left to Qt's child cleanup, the dialog would go but the global pointer would still
    // hold its old address, and the next form would use it.
    if (F_ImpressaoEtiquetasMensagem && F_ImpressaoEtiquetasMensagem->parent() == this) {
        delete F_ImpressaoEtiquetasMensagem;
        F_ImpressaoEtiquetasMensagem = nullptr;
    }
    // The packet object is a child of the form and outlives this destructor body. Clearing the
    // callback stops a late packet from calling into a form that is partly destroyed.
    ComDataPacketLeitor->OnPacket = nullptr;
    // Detaches the data source from the query before the members are destroyed, as the grid model
    // still refers to that source.
    DS_Pallet.SetDataSet(nullptr);
}

// "E" for entry, "S" for exit, or an empty string when neither button is checked, a case
// b_confirmaClick refuses with a message.
QString TF_EnderecamentoPallet::Operacao() const {
    return rbEntrada->isChecked() ? QStringLiteral("E")
           : rbSaida->isChecked() ? QStringLiteral("S")
                                  : QString();
}

// Tells whether the company's parameters ask for a chamber. It is false while Q_Parametros is
// closed or has no row, so it gives a meaningful answer only after FormShow has opened that query.
bool TF_EnderecamentoPallet::InformaCamara() const {
    return Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
           Q_Parametros.FieldByName(QStringLiteral("INFORMA_CAMARA_ENDERECAMENTO")).AsFloat() != 0;
}

// Shows a modal message with a single button and returns false, so that a check can refuse in one
// statement with "return Mensagem(...)". Because it is modal, events go on being delivered while
// it is open; ProcessaLeitura has a flag for that.
bool TF_EnderecamentoPallet::Mensagem(const QString& texto, int tamanhoFonte) {
    if (!F_ImpressaoEtiquetasMensagem)
        F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(this);
    TF_ImpressaoEtiquetasMensagem& dlg = *F_ImpressaoEtiquetasMensagem;
    QFont font = dlg.Label1->font();
    // Set on every call because the dialog is shared: otherwise the large font of one refusal
    // would carry over to the next message.
    font.setPointSize(tamanhoFonte);
    dlg.Label1->setFont(font);
    dlg.Label1->setText(texto);
    dlg.SpeedButton1->setVisible(true);
    dlg.SpeedButton2->setVisible(false);
    dlg.SpeedButton3->setVisible(false);
    dlg.ShowModal();
    return false;
}

// With a serial reader the field is disabled and cannot take the focus, so the call does nothing
// then.
void TF_EnderecamentoPallet::FocaCodigoBarras() {
    if (EdtCodBar->isEnabled())
        EdtCodBar->setFocus();
}

// Prepares the form each time it is shown: empty list, station settings, company parameters, then
// the reader. The parameters have to be open before the panels are arranged, because InformaCamara
// reads them.
void TF_EnderecamentoPallet::FormShow() {
    textoGrade_ = Q_Pallet.SQL().Text();
    clausula_in.clear();
    AtualizaGrid();
    const double empresa = EmpresaAtual().toDouble();
    CarregaParametrizacaoPadrao(static_cast<int>(empresa), NomeTerminal(), parametroPeriferico);
    // Closed first so that reopening runs the query for the company now in use, also when the form
    // is shown a second time.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    Q_Parametros.Open();

    const bool serial = parametroPeriferico.TipoLeitor == QLatin1String("S");
    if (serial) {
        if (ComPort3->Connected())
            FechaPorta(ComPort3);
        // With a serial reader the codes come through the port. The field is locked, and the
        // toolbar offers the manual prompt and the port setup instead.
        EdtCodBar->setEnabled(false);
        HideButton(ToolBar1, B_CodBarManual, true);
        HideButton(ToolBar1, SpeedButton3, true);
        const bool aberta = AbrePortaLeitor(ComPort3, ComDataPacketLeitor, parametroPeriferico);
        // Readings end with carriage return and line feed, which is what splits the incoming
        // stream into one packet per label.
        ComDataPacketLeitor->StopString = QStringLiteral("\r\n");
        // A port that does not open is reported but does not stop the form: codes can still be
        // entered through the manual prompt.
        if (!aberta)
            Mensagem(QStringLiteral("Não foi possível iniciar o leitor na porta: ") +
                     parametroPeriferico.PortaComunicacaoLeitor);
    } else {
        // A station with no reader type is only warned about and then works like one with a
        // keyboard reader, with the bar code field enabled.
        if (parametroPeriferico.TipoLeitor.isEmpty())
            Mensagem(QStringLiteral("Atenção!\rEstação de trabalho ") + NomeTerminal() +
                     QStringLiteral(" não configurada nos Parâmetros de Produção!"));
        EdtCodBar->setEnabled(true);
        EdtCodBar->clear();
        HideButton(ToolBar1, B_CodBarManual, false);
        HideButton(ToolBar1, SpeedButton3, false);
    }
    pnlCamara->setVisible(InformaCamara());
    if (EdtCodBar->isEnabled())
        EdtCodBar->setFocus();
    else if (pnlCamara->isVisible())
        nEdtCamara->setFocus();
    else
        nEdtEndereco->setFocus();
    // If the form was left on exit, this fires the toggle handler, which shows the panels again
    // and places the focus for entry. If entry is already checked no signal is sent, and the focus
    // chosen above stands.
    rbEntrada->setChecked(true);
}

void TF_EnderecamentoPallet::FormClose(platform::CloseAction& action) {
    // Closing an open reader port stores its settings in the station's port file.
    FechaPorta(ComPort3);
    TF_Single_Form5::FormClose(action);
}

// Rebuilds the grid query for the pallets in clausula_in. Two entries, 101 and 205, give "AND
// P.ID_PALLET IN (:PALLET_1, :PALLET_2)" with the numbers bound afterwards. b_confirmaClick reads
// its pallets from this query, so a stale grid would mean the wrong pallets being moved.
void TF_EnderecamentoPallet::AtualizaGrid() {
    // An empty list must show no pallets, and "IN ()" is not valid SQL. The false condition
    // returns zero rows while still giving the grid its columns.
    QString restricao = QStringLiteral("AND 1 = 0");
    if (!clausula_in.isEmpty()) {
        QStringList nomes;
        for (int i = 0; i < clausula_in.size(); ++i)
            nomes << QStringLiteral(":PALLET_%1").arg(i + 1);
        restricao = QStringLiteral("AND P.ID_PALLET IN (") + nomes.join(QStringLiteral(", ")) + u')';
    }
    Q_Pallet.Close();
    Q_Pallet.SQL().SetText(QString(textoGrade_.isEmpty() ? kTextoGrade : textoGrade_)
                               .replace(kMarcaIn, kMarcaIn + u' ' + restricao));
    // The parameters exist only once the new text is set, so binding follows SetText. The
    // numbering starts at 1, as in the loop that built the names.
    for (int i = 0; i < clausula_in.size(); ++i)
        Q_Pallet.ParamByName(QStringLiteral("PALLET_%1").arg(i + 1)).SetAsFloat(clausula_in[i]);
    Q_Pallet.Open();
    AjustaColunasGrade(Q_Pallet, DBGrid1,
                       {{"ID_PALLET", "Pallet"},
                        {"TIPO", "Tipo"},
                        {"PRODUTO", "Produto"},
                        {"CLIENTE", "Cliente"},
                        {"CONTRATO", "Contrato"},
                        {"ENDERECO", "Endereço Almoxarifado"},
                        {"CAMARA", "Câmara"},
                        {"QTDE_ETIQUETAS", "Qtde Etiquetas"},
                        {"SITUACAO", "Situação"},
                        {"ORIGEM", "Origem"}});
    DBGrid1->resizeColumnsToContents();
}

// Called when the destination or operation changes, so that pallets read for the former one are
// not confirmed for the new one.
void TF_EnderecamentoPallet::EsvaziaLista() {
    clausula_in.clear();
    AtualizaGrid();
}

// Turns the chamber code the operator sees into the internal id. An unknown code gives 0, which
// ChecaMistura takes as "no chamber filter".
double TF_EnderecamentoPallet::IdCamara(double codigoCamara) {
    auto q = Consulta(
        QStringLiteral("SELECT ID_CAMARA FROM VORKA_MAT.CAMARA WHERE CODIGO_CAMARA = :CODIGO_CAMARA"),
        {{"CODIGO_CAMARA", codigoCamara}});
    return q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("ID_CAMARA")).AsFloat();
}

void TF_EnderecamentoPallet::ComDataPacketLeitorPacket(const QString& packet) {
    ProcessaLeitura(packet);
}

// Runs when the bar code field loses focus. Blank text is skipped, so merely passing through the
// field, or leaving it after a confirmation has cleared it, causes no message.
void TF_EnderecamentoPallet::EdtCodBarExit() {
    const QString texto = platform::Trim(EdtCodBar->text());
    if (texto.isEmpty())
        return;
    ProcessaLeitura(texto);
}

// Single entry point for readings from the port, the field and the manual prompt. While entering,
// "C12" selects the chamber with id 12, "E34" the address with id 34, and anything else is treated
// as a pallet. While taking out, chamber and address labels are ignored.
void TF_EnderecamentoPallet::ProcessaLeitura(const QString& leitura) {
    // Messages opened during processing are modal and let events through, so a new packet or a
    // focus change could start a second reading inside the first. Such a reading is dropped.
    if (processando_)
        return;
    processando_ = true;
    // Resets the flag on every way out, exceptions included. If it stayed set, the form would
    // ignore further readings.
    struct Fim {
        bool& flag;
        ~Fim() { flag = false; }
    } fim{processando_};
    DadosEntrada = platform::Trim(leitura);
    // at(0) is not allowed on an empty string, so an empty reading gets a null character that
    // matches none of the letters.
    const QChar primeiro = DadosEntrada.isEmpty() ? QChar() : DadosEntrada.at(0);
    const QString resto = platform::Trim(DadosEntrada.mid(1));
    const bool entrada = Operacao() == QLatin1String("E");
    if (entrada && primeiro == u'C') {
        // Without the chamber option the label is swallowed without a message, because the chamber
        // then follows from the address.
        if (InformaCamara() && pnlCamara->isVisible()) {
            auto q = Consulta(
                QStringLiteral("SELECT CODIGO_CAMARA FROM VORKA_MAT.CAMARA WHERE ID_CAMARA = :ID_CAMARA"),
                {{"ID_CAMARA", platform::StrToFloatDef(resto, 0)}});
            // The old code is saved before the new one is set, so that nEdtCamaraExit notices the
            // change. Going from 10 to 25 leaves 10 here and 25 in the field, and the list is
            // emptied; reading the same chamber again keeps it.
            v_old_camara = nEdtCamara->Value();
            nEdtCamara->SetValue(q->IsEmpty() ? 0
                                              : q->FieldByName(QStringLiteral("CODIGO_CAMARA")).AsFloat());
            nEdtCamaraExit();
            FocaCodigoBarras();
        }
        return;
    }
    if (entrada && primeiro == u'E') {
        // The label carries the internal id, while the field works with BUSCA. The id is
        // translated first, and then the same exit routine runs as for a typed address. A suffix
        // that is not a number is looked up as id 0.
        auto q = Consulta(QStringLiteral("SELECT BUSCA FROM VORKA_MAT.ENDERECO_ALMOXARIFADO "
                                         "WHERE ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO_ALMOXARIFADO"),
                          {{"ID_ENDERECO_ALMOXARIFADO", platform::StrToFloatDef(resto, 0)}});
        v_old_endereco = nEdtEndereco->Value();
        nEdtEndereco->SetValue(q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("BUSCA")).AsFloat());
        edtEnderecoExit();
        FocaCodigoBarras();
        return;
    }
    if (!entrada && (primeiro == u'E' || primeiro == u'C'))
        return;
    // Entering needs a destination first; taking out does not, as only the pallet is passed to the
    // database.
    if (!entrada || V_ID_ENDERECO != 0) {
        const bool serial = parametroPeriferico.TipoLeitor == QLatin1String("S") && ComPort3->Connected();
        if (serial)
            ComPort3->SetDiscardNull(true);
        // Whether the pallet is handled or an exception escapes, the port is cleaned up the same
        // way and discarding of null bytes is turned off again. Both buffers are cleared because
        // scans made in the meantime would otherwise be processed as if they came after this one.
        try {
            ProcessaPallet(DadosEntrada);
        } catch (...) {
            if (serial) {
                ComPort3->ClearBuffer(true, true);
                ComDataPacketLeitor->ResetBuffer();
                ComPort3->SetDiscardNull(false);
            }
            throw;
        }
        if (serial) {
            ComPort3->ClearBuffer(true, true);
            ComDataPacketLeitor->ResetBuffer();
            ComPort3->SetDiscardNull(false);
        }
        return;
    }
    Mensagem(
        QStringLiteral("Atenção!\rÉ necessário informar o Endereço antes de realizar a leitura do Pallet."));
}

// Validates one pallet label, then lists and confirms it. "P123" gives pallet 123. Each refusal
// shows its message and returns before clausula_in is touched, so a refused pallet never reaches
// the list.
void TF_EnderecamentoPallet::ProcessaPallet(const QString& leitura) {
    const QString primeiro = leitura.left(1);
    if (primeiro != QLatin1String("P")) {
        Mensagem(
            QStringLiteral("Etiqueta fora do Padrão de Pallet!\rA 1° posição deve ser \"P\" e foi lido \"") +
            primeiro + u'"');
        return;
    }
    const QString numero = platform::Trim(leitura.mid(1));
    qint64 id = 0;
    if (!platform::TryStrToInt64(numero, id)) {
        Mensagem(QStringLiteral("Etiqueta fora do Padrão de Pallet!\rO N° do Pallet lido \"") + numero +
                 QStringLiteral("\" deve ser numérico!"));
        return;
    }
    auto pallet = Consulta(
        QStringLiteral("SELECT ID_PALLET, SITUACAO FROM VORKA_PCP.PALLET WHERE ID_PALLET = :ID_PALLET"),
        {{"ID_PALLET", double(id)}});
    if (pallet->IsEmpty()) {
        Mensagem(QStringLiteral("Pallet \"") + numero + QStringLiteral("\" não encontrado!"));
        return;
    }
    const QString situacao = pallet->FieldByName(QStringLiteral("SITUACAO")).AsString();
    // Only complete and incomplete pallets may be moved, in either direction.
    if (situacao != QLatin1String("C") && situacao != QLatin1String("I")) {
        Mensagem(QStringLiteral("Operação não permitida! O Pallet \"") + numero +
                 QStringLiteral("\" está \"") + SituacaoPallet(situacao) + QStringLiteral("\" !"));
        return;
    }
    if (Operacao() == QLatin1String("E")) {
        // The id is worked out again from the field, because choosing an address with the chamber
        // panel hidden fills in the chamber code but not V_ID_CAMARA.
        V_ID_CAMARA = IdCamara(nEdtCamara->Value());
        if (!ChecaMistura(double(id), V_ID_ENDERECO, V_ID_CAMARA))
            return;
        if (MercadoDifere(double(id))) {
            Mensagem(QStringLiteral("Mercado de Destino do Pallet difere do Mercado de Destino do Endereço."),
                     kFonteMercado);
            return;
        }
    }
    // Reading a pallet twice must not add a second entry. The list is kept after a successful
    // confirmation, so the next confirmation runs over the earlier pallets as well.
    if (!clausula_in.contains(double(id)))
        clausula_in.append(double(id));
    // Remembered so that b_confirmaClick can take out just this pallet if the database rejects the
    // operation.
    ultimo_pallet_lido = double(id);
    // The reload has to come before the confirmation, which walks the rows of this query.
    AtualizaGrid();
    b_confirmaClick();
}

// Checks whether the pallet may share the destination with what is already there, and shows the
// reason when it may not. An id of 0 for address or chamber means no filter on it; with both
// given, both must match. Addresses that allow mixing are left out of the queries and so never
// cause a refusal.
bool TF_EnderecamentoPallet::ChecaMistura(double idPallet, double idEndereco, double idCamara) {
    // The read pallet's product; a mixed pallet counts as product 0.
    auto pallet = Consulta(QStringLiteral("SELECT DECODE(TIPO, 'M', 0, NVL(SEQUENCIAL_PRODUTO, 0)) PRODUTO\n"
                                          "  FROM VORKA_PCP.PALLET WHERE ID_PALLET = :ID_PALLET"),
                           {{"ID_PALLET", idPallet}});
    const double produto = pallet->IsEmpty() ? 0 : pallet->FieldByName(QStringLiteral("PRODUTO")).AsFloat();
    // Shared by the two queries below: the addresses within the filters that do not allow mixed
    // products. It starts at FROM, so it serves both as a subquery and behind a COUNT.
    const QString enderecos =
        QStringLiteral("  FROM VORKA_MAT.ENDERECO_ALMOXARIFADO E\n"
                       " WHERE NVL(E.PERMITE_MISTURAR_PRODUTOS, 0) = 0\n"
                       "   AND (:ID_CAMARA = 0 OR E.ID_CAMARA = :ID_CAMARA)\n"
                       "   AND (:ID_ENDERECO = 0 OR E.ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO)\n");
    // Looks for other pallets in those addresses with a different product. With three pallets of
    // product 40 stored, a pallet of product 55 finds a group of three and is refused, while
    // another of product 40 finds nothing. The pallet itself is excluded, so confirming it again
    // at its own address raises no conflict. The largest group comes first and is the one named in
    // the message.
    auto outros = Consulta(
        QStringLiteral("SELECT COUNT(*) QTDE, PR.CODIGO_PRODUTO, PR.DESCRICAO\n"
                       "  FROM VORKA_PCP.PALLET P\n"
                       "  LEFT JOIN VORKA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
                       " WHERE P.ID_PALLET <> :ID_PALLET\n"
                       "   AND DECODE(P.TIPO, 'M', 0, NVL(P.SEQUENCIAL_PRODUTO, 0)) <> :PRODUTO\n"
                       "   AND P.ID_ENDERECO_ALMOXARIFADO IN (SELECT E.ID_ENDERECO_ALMOXARIFADO\n") +
            enderecos +
            QStringLiteral(")\n GROUP BY P.ID_ENDERECO_ALMOXARIFADO, PR.CODIGO_PRODUTO, PR.DESCRICAO\n"
                           " ORDER BY 1 DESC"),
        {{"ID_PALLET", idPallet},
         {"PRODUTO", produto},
         {"ID_CAMARA", idCamara},
         {"ID_ENDERECO", idEndereco}});
    if (!outros->IsEmpty()) {
        return Mensagem(
            QStringLiteral("Já existem ") + outros->FieldByName(QStringLiteral("QTDE")).AsString() +
            QStringLiteral(" Pallets do Produto ") +
            outros->FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString() + QStringLiteral(" - ") +
            outros->FieldByName(QStringLiteral("DESCRICAO")).AsString() +
            QStringLiteral(" endereçadas neste endereço, e não é permitido misturar Produtos! Por favor, "
                           "verifique!"));
    }
    // A mixed pallet, or one without a product, is refused even when the address is empty, a case
    // the query above cannot detect because it needs other pallets to compare with.
    if (produto == 0) {
        auto existe = Consulta(QStringLiteral("SELECT COUNT(*) QTDE\n") + enderecos,
                               {{"ID_CAMARA", idCamara}, {"ID_ENDERECO", idEndereco}});
        if (existe->FieldByName(QStringLiteral("QTDE")).AsFloat() > 0)
            return Mensagem(
                QStringLiteral("Em endereços que não permitem misturar produtos, não é permitido endereçar "
                               "pallets mistos! Por favor, verifique"));
    }
    return true;
}

bool TF_EnderecamentoPallet::MercadoDifere(double idPallet) {
    // The address's destination market is not kept anywhere: it is 0 on every check.
    const double mercadoEndereco = 0;
    auto q = Consulta(QStringLiteral("SELECT NVL(ID_DESTINO_ABATE, 0) ID_DESTINO_ABATE FROM VORKA_PCP.PALLET "
                                     "WHERE ID_PALLET = :ID_PALLET"),
                      {{"ID_PALLET", idPallet}});
    const double mercado = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("ID_DESTINO_ABATE")).AsFloat();
    // A pallet whose destination is null or 0 passes.
    return mercado != 0 && mercado != mercadoEndereco;
}

// Confirms the pallets in the grid as a single unit: either the package calls for the whole list
// are committed or none are. It is called after each accepted pallet reading and by both confirm
// buttons, which is why it tests for an empty list itself.
void TF_EnderecamentoPallet::b_confirmaClick() {
    if (clausula_in.isEmpty()) {
        Mensagem(QStringLiteral("Pallet não informado!"));
        return;
    }
    const QString operacao = Operacao();
    if (operacao != QLatin1String("E") && operacao != QLatin1String("S")) {
        Mensagem(QStringLiteral("Necessário informar a Operação!"));
        return;
    }
    // Only a transaction started here is ended here.
    platform::TransactionScope transacao(platform::Database::ByName(kDataBase));
    const auto desfaz = [&] { transacao.Rollback(); };
    // The ids are copied out first, so the package calls do not depend on the cursor of Q_Pallet,
    // which AtualizaGrid closes and reopens.
    QList<double> pallets;
    for (Q_Pallet.First(); !Q_Pallet.Eof(); Q_Pallet.Next())
        pallets << Q_Pallet.FieldByName(QStringLiteral("ID_PALLET")).AsFloat();
    if (operacao == QLatin1String("S")) {
        try {
            for (double pallet : pallets)
                Executa(QStringLiteral("BEGIN VORKA_PCP.PKG_PALLET.DESALOCAR_PALLET(:P_ID_PALLET); END;"),
                        {{"P_ID_PALLET", pallet}});
            // The reload is inside the try block and before the commit, so an error while
            // refreshing also undoes the exit.
            AtualizaGrid();
        } catch (const std::exception& erro) {
            desfaz();
            throw platform::Exception(OperacaoCancelada(erro));
        }
        transacao.Commit();
        EdtCodBar->clear();
        return;
    }
    // A refusal is noted and the loop left, so that undoing and clearing happen in one place
    // below.
    bool recusado = false;
    try {
        for (double pallet : pallets) {
            // The checks are repeated for each pallet, since the buttons can confirm a list some
            // time after its pallets were read. They also run after the previous pallets were
            // allocated within this same transaction.
            if (MercadoDifere(pallet)) {
                Mensagem(QStringLiteral("Mercado de Destino do Pallet: ") + platform::FloatToStr(pallet) +
                         QStringLiteral(" difere do Mercado de Destino do Endereço."));
                recusado = true;
                break;
            }
            if (!ChecaMistura(pallet, V_ID_ENDERECO, V_ID_CAMARA)) {
                recusado = true;
                break;
            }
            Executa(QStringLiteral("BEGIN VORKA_PCP.PKG_PALLET.ALOCAR_PALLET(:P_ID_PALLET, "
                                   ":P_ID_ENDERECO_ALMOXARIFADO, :P_ID_CAMARA); END;"),
                    {{"P_ID_PALLET", pallet},
                     {"P_ID_ENDERECO_ALMOXARIFADO", V_ID_ENDERECO},
                     {"P_ID_CAMARA", V_ID_CAMARA}});
        }
        AtualizaGrid();
    } catch (const std::exception& erro) {
        // On a database error only the pallet read last leaves the list; the others stay for
        // another attempt. The rollback comes before the reload so that the grid shows the
        // restored addresses.
        clausula_in.removeAll(ultimo_pallet_lido);
        desfaz();
        AtualizaGrid();
        throw platform::Exception(OperacaoCancelada(erro));
    }
    // A refusal drops everything: if the third pallet is refused, the allocations of the first two
    // are undone and the list is emptied.
    if (recusado) {
        desfaz();
        EsvaziaLista();
    } else {
        transacao.Commit();
    }
    EdtCodBar->clear();
}

// Stops the use of a blocked address. It needs both the current status 'B' on the address and a
// block record in its history, the newest of which supplies the reason shown. An id of 0 matches
// nothing and returns normally.
void TF_EnderecamentoPallet::ChecaBloqueio(double idEndereco) {
    auto q =
        Consulta(QStringLiteral("SELECT M.DESCRICAO\n"
                                "  FROM VORKA_MAT.HISTORICO_BLOQUEIO_ENDERECO H\n"
                                "  JOIN VORKA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_ENDERECO_ALMOXARIFADO = "
                                "H.ID_ENDERECO_ALMOXARIFADO\n"
                                "  LEFT JOIN VORKA_MAT.MOTIVO_BLOQUEIO_ENDERECO M ON "
                                "M.ID_MOTIVO_BLOQUEIO_ENDERECO = H.ID_MOTIVO_BLOQUEIO_ENDERECO\n"
                                " WHERE H.ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO\n"
                                "   AND H.TIPO = 'B'\n"
                                "   AND E.SITUACAO = 'B'\n"
                                " ORDER BY H.DATA DESC"),
                 {{"ID_ENDERECO", idEndereco}});
    if (q->IsEmpty())
        return;
    platform::MessageDlg(
        QStringLiteral("Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"") +
            q->FieldByName(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral("\" !"),
        platform::MsgDlgType::Error, platform::mbOK);
    // The callers set V_ID_ENDERECO right after this call and rely on the abort to keep them from
    // doing so for a blocked address.
    platform::Abort();
}

// Validates the address in the field and makes it the destination. It runs when the field loses
// focus and also directly after an address label is read. A value of 0 means nothing was entered
// and leaves the current state untouched.
void TF_EnderecamentoPallet::edtEnderecoExit() {
    const double valor = nEdtEndereco->Value();
    if (valor == 0)
        return;
    // Without the chamber option the field may still hold the chamber of the previous address. Set
    // to 0, it switches off the chamber condition in the query; otherwise an address in another
    // chamber would not be found.
    if (!InformaCamara())
        nEdtCamara->SetValue(0);
    auto q = Consulta(
        QStringLiteral(
            "SELECT E.ID_ENDERECO_ALMOXARIFADO, E.DESCRICAO, E.TIPO_ENDERECO, NVL(E.ALOCADO, 0) ALOCADO,\n"
            "       NVL(E.NUMERO_POSICOES, 0) NUMERO_POSICOES, C.CODIGO_CAMARA,\n"
            "       (SELECT COUNT(*) FROM VORKA_PCP.PALLET P\n"
            "         WHERE P.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO) PALLETS\n"
            "  FROM VORKA_MAT.ENDERECO_ALMOXARIFADO E\n"
            "  JOIN VORKA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO\n"
            "  LEFT JOIN VORKA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA\n"
            " WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
            "   AND (:CODIGO_CAMARA = 0 OR C.CODIGO_CAMARA = :CODIGO_CAMARA)\n"
            "   AND E.BUSCA = :BUSCA\n"
            "   AND E.ATIVO = 1\n"
            "   AND E.TIPO_ENDERECO IN ('U', 'L', 'C')"),
        {{"CODIGO_EMPRESA", EmpresaAtual().toDouble()},
         {"CODIGO_CAMARA", nEdtCamara->Value()},
         {"BUSCA", valor}});
    if (!q->IsEmpty()) {
        const QString tipo = q->FieldByName(QStringLiteral("TIPO_ENDERECO")).AsString();
        const double pallets = q->FieldByName(QStringLiteral("PALLETS")).AsFloat();
        const double posicoes = q->FieldByName(QStringLiteral("NUMERO_POSICOES")).AsFloat();
        QString recusa;
        // Type 'U' takes one pallet, 'C' as many as it has positions, and 'L' has no limit here. A
        // 'C' address with 10 positions accepts a pallet while it holds 9 and is refused at 10.
        // For 'U' the stored pallet is tested before the allocated flag, which gives the more
        // precise message.
        if (tipo == QLatin1String("U") && pallets > 0)
            recusa = QStringLiteral(
                "OPERAÇÃO NÃO PERMITIDA!\rEndereço Almoxarifado é do tipo Único e já existe um "
                "pallet endereçado.");
        else if (tipo == QLatin1String("U") && q->FieldByName(QStringLiteral("ALOCADO")).AsFloat() == 1)
            recusa = QStringLiteral("OPERAÇÃO NÃO PERMITIDA!\rEndereço Almoxarifado já alocado.");
        else if (tipo == QLatin1String("C") && pallets >= posicoes)
            recusa = QStringLiteral("OPERAÇÃO NÃO PERMITIDA!\rEndereço Almoxarifado é do tipo Coletivo com "
                                    "Capacidade para ") +
                     platform::FloatToStr(posicoes) + QStringLiteral(" Pallets") + QStringLiteral("\r") +
                     QStringLiteral("e já existe(m) ") + platform::FloatToStr(pallets) +
                     QStringLiteral(" Pallets endereçados.");
        if (!recusa.isEmpty()) {
            Mensagem(recusa);
            // Field, id and description are cleared together. With V_ID_ENDERECO at 0, pallet
            // readings for entry are refused until a valid address is given.
            nEdtEndereco->SetValue(0);
            V_ID_ENDERECO = 0;
            lblEndereco->clear();
            platform::Abort();
        }
        const double id = q->FieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).AsFloat();
        // The block test comes before the assignment, so a blocked address does not become the
        // destination.
        ChecaBloqueio(id);
        V_ID_ENDERECO = id;
        lblEndereco->setText(q->FieldByName(QStringLiteral("DESCRICAO")).AsString());
        // With the panel hidden, the chamber is taken from the address. ProcessaPallet later turns
        // this code into the chamber id it passes on.
        if (!pnlCamara->isVisible())
            nEdtCamara->SetValue(q->FieldByName(QStringLiteral("CODIGO_CAMARA")).AsFloat());
    } else {
        Mensagem(QStringLiteral("Endereço não encontrado ou não disponível!"));
        V_ID_ENDERECO = 0;
        lblEndereco->clear();
    }
    // The list is emptied only if the address really changed; leaving the field with the same
    // value keeps the pallets already read. An address that was not found also counts as a change.
    if (valor != v_old_endereco) {
        v_old_endereco = valor;
        EsvaziaLista();
    }
}

// Validates the chamber and proposes an address in it. As with the address, 0 means nothing was
// entered.
void TF_EnderecamentoPallet::nEdtCamaraExit() {
    const double valor = nEdtCamara->Value();
    if (valor == 0)
        return;
    // The joins accept a chamber only if it has at least one address in a warehouse of the current
    // company. They yield one row per address, which DISTINCT reduces to one.
    auto q = Consulta(
        QStringLiteral("SELECT DISTINCT C.ID_CAMARA, C.DESCRICAO\n"
                       "  FROM VORKA_MAT.CAMARA C\n"
                       "  JOIN VORKA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_CAMARA = C.ID_CAMARA\n"
                       "  JOIN VORKA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO\n"
                       " WHERE C.CODIGO_CAMARA = :CODIGO_CAMARA\n"
                       "   AND C.ATIVO = 1\n"
                       "   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        {{"CODIGO_CAMARA", valor}, {"CODIGO_EMPRESA", EmpresaAtual().toDouble()}});
    if (q->IsEmpty()) {
        platform::MessageDlg(
            QStringLiteral("Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por "
                           "favor, verifique!"),
            platform::MsgDlgType::Error, platform::mbOK);
        lblCamara->clear();
        nEdtCamara->setFocus();
        return;
    }
    if (valor != v_old_camara) {
        v_old_camara = valor;
        EsvaziaLista();
    }
    V_ID_CAMARA = q->FieldByName(QStringLiteral("ID_CAMARA")).AsFloat();
    lblCamara->setText(q->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    // Proposes the first available address in order of description, to save the operator a second
    // reading. kDisponivel starts with AND and uses the alias E, so it has to follow a WHERE on a
    // table with that alias.
    auto endereco = Consulta(QStringLiteral("SELECT E.BUSCA, E.DESCRICAO, E.ID_ENDERECO_ALMOXARIFADO\n"
                                            "  FROM VORKA_MAT.ENDERECO_ALMOXARIFADO E\n"
                                            " WHERE E.ID_CAMARA = :ID_CAMARA\n") +
                                 kDisponivel + QStringLiteral(" ORDER BY E.DESCRICAO"),
                             {{"ID_CAMARA", V_ID_CAMARA}});
    if (!endereco->IsEmpty()) {
        nEdtEndereco->SetValue(endereco->FieldByName(QStringLiteral("BUSCA")).AsFloat());
        // Stored as the old value too, so that leaving the address field with the proposal
        // unchanged does not count as a change and empty the list.
        v_old_endereco = nEdtEndereco->Value();
        lblEndereco->setText(endereco->FieldByName(QStringLiteral("DESCRICAO")).AsString());
        V_ID_ENDERECO = endereco->FieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).AsFloat();
    }
}

// Builds the address search with its values written into the text, as the search window receives
// plain SQL and no parameters. No value for camara means addresses of any chamber, whereas a given
// 0 is a real filter on code 0.
QString TextoPesquisaEndereco(double empresa, std::optional<double> camara) {
    QString sql = QStringLiteral("SELECT E.BUSCA \"Código\", E.DESCRICAO \"Descrição\"\n"
                                 "  FROM VORKA_MAT.ENDERECO_ALMOXARIFADO E, VORKA_MAT.V_ALMOXARIFADO A, "
                                 "VORKA_MAT.CAMARA C\n"
                                 " WHERE A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO\n"
                                 "   AND C.ID_CAMARA = E.ID_CAMARA\n"
                                 "   AND A.CODIGO_EMPRESA = ") +
                  platform::FloatToStr(empresa) + u'\n' + kDisponivel;
    if (camara)
        sql += QStringLiteral("   AND C.CODIGO_CAMARA = ") + platform::FloatToStr(*camara) + u'\n';
    return sql;
}

// Lists the active chambers that have an address in the company's warehouses, the same conditions
// nEdtCamaraExit applies, so a chosen chamber is also accepted there. ORDER BY 2 sorts by
// description.
QString TextoPesquisaCamara(double empresa) {
    return QStringLiteral("SELECT DISTINCT C.CODIGO_CAMARA \"Código\", C.DESCRICAO \"Descrição\", "
                          "C.NUMERO_CAMARA \"Número Câmara\"\n"
                          "  FROM VORKA_MAT.CAMARA C, VORKA_MAT.ENDERECO_ALMOXARIFADO E, "
                          "VORKA_MAT.V_ALMOXARIFADO A\n"
                          " WHERE E.ID_CAMARA = C.ID_CAMARA\n"
                          "   AND A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO\n"
                          "   AND C.ATIVO = 1\n"
                          "   AND A.CODIGO_EMPRESA = ") +
           platform::FloatToStr(empresa) + QStringLiteral("\n ORDER BY 2");
}

void TF_EnderecamentoPallet::b_enderecoClick() {
    // Taking the focus before the search lets eventFilter record the present address, so a
    // different choice is recognised as a change when the field is left.
    nEdtEndereco->setFocus();
    const QString sql =
        TextoPesquisaEndereco(EmpresaAtual().toDouble(),
                              InformaCamara() ? std::optional<double>(nEdtCamara->Value()) : std::nullopt);
    // A null result means nothing was chosen, and the current destination stays as it is.
    const QVariant escolhido = F_PesquisaGlobal5()->Open(sql, 1, 2, 1, pgStyle::pgSingle, QString());
    if (escolhido.isNull())
        return;
    nEdtEndereco->SetValue(escolhido.toDouble());
    // The search returns only the BUSCA code, so the internal id is looked up within the same
    // company.
    auto q = Consulta(QStringLiteral("SELECT E.ID_ENDERECO_ALMOXARIFADO, E.DESCRICAO\n"
                                     "  FROM VORKA_MAT.ENDERECO_ALMOXARIFADO E, VORKA_MAT.V_ALMOXARIFADO A\n"
                                     " WHERE A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO\n"
                                     "   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                     "   AND E.BUSCA = :BUSCA"),
                      {{"CODIGO_EMPRESA", EmpresaAtual().toDouble()}, {"BUSCA", escolhido.toDouble()}});
    const double id = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).AsFloat();
    ChecaBloqueio(id);
    V_ID_ENDERECO = id;
    lblEndereco->setText(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("DESCRICAO")).AsString());
}

void TF_EnderecamentoPallet::b_CamaraClick() {
    nEdtCamara->setFocus();
    const QVariant escolhido = F_PesquisaGlobal5()->Open(TextoPesquisaCamara(EmpresaAtual().toDouble()), 1, 2,
                                                         1, pgStyle::pgSingle, QString());
    if (escolhido.isNull())
        return;
    nEdtCamara->SetValue(escolhido.toDouble());
    // Called directly so that a chosen chamber is validated and an address proposed at once,
    // without waiting for the field to lose focus.
    nEdtCamaraExit();
}

void TF_EnderecamentoPallet::B_ConsultaClick() {
    auto form = std::make_unique<TF_ConsultaPallet>(platform::Application::instance().Window());
    form->ShowModal();
}

// A typed code follows the same path as a scanned one, prefix letter included, so pallet 123 is
// typed as P123. Cancelling the prompt does nothing.
void TF_EnderecamentoPallet::PerguntaCodigoBarras(const QString& caption, const QString& prompt) {
    QString valor;
    if (platform::InputQuery(caption, prompt, valor))
        ProcessaLeitura(valor);
}

void TF_EnderecamentoPallet::B_CodBarManualClick() {
    PerguntaCodigoBarras(QStringLiteral("Código de Barras - Manual"), QStringLiteral("Código de Barras"));
}

// Changes the port settings of a serial reader; for other reader types it does nothing, also when
// called through F8. The port is closed while its settings are edited, and they are stored before
// it is reopened.
void TF_EnderecamentoPallet::SpeedButton3Click() {
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    FechaPorta(ComPort3);
    platform::ShowComPortSetup(*ComPort3, this);
    GravaConfiguracaoPorta(ComPort3, QString(), QStringLiteral("PORT.INI"));
    ComPort3->Open();
    // Drops whatever arrived around the reopening, so leftovers are not taken for a reading.
    ComPort3->ClearBuffer(true, true);
}

// Exit needs no destination, so both panels are hidden and the focus goes to the bar code field.
// For entry the panels must be visible before the focus is placed, as a hidden field cannot take
// it.
void TF_EnderecamentoPallet::cxRadioGroup1PropertiesChange() {
    const bool entrada = Operacao() == QLatin1String("E");
    pnlEndereco->setVisible(entrada);
    pnlCamara->setVisible(entrada && InformaCamara());
    if (!entrada)
        FocaCodigoBarras();
    else if (pnlCamara->isVisible())
        nEdtCamara->setFocus();
    else
        nEdtEndereco->setFocus();
    EsvaziaLista();
}

void TF_EnderecamentoPallet::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // The key is set to 0 before the action runs, so it already counts as used if the action opens
    // a modal window or raises an exception.
    const auto consome = [&key](const std::function<void()>& acao) {
        key = 0;
        acao();
    };
    if (key == Qt::Key_E && modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return consome([this] {
            PerguntaCodigoBarras(QStringLiteral("CodBar Manual - Código de Barras"),
                                 QStringLiteral("Código de Barras:"));
        });
    // F3 depends on which number field has the focus; with neither focused it falls through to the
    // base form.
    if (key == Qt::Key_F3 && (nEdtEndereco->hasFocus() || nEdtCamara->hasFocus()))
        return consome([this] { nEdtEndereco->hasFocus() ? b_enderecoClick() : b_CamaraClick(); });
    switch (key) {
    case Qt::Key_F1:
        return consome([this] { Close(); });
    case Qt::Key_F2:
        return consome([this] { B_ConsultaClick(); });
    case Qt::Key_F7:
        // Checking the other button unchecks the current one, and the resulting toggle signal runs
        // the panel and list changes.
        return consome([this] { (rbEntrada->isChecked() ? rbSaida : rbEntrada)->setChecked(true); });
    case Qt::Key_F4:
        return consome([this] {
            if (pnlCamara->isVisible() && nEdtCamara->isEnabled())
                nEdtCamara->setFocus();
        });
    case Qt::Key_F6:
        return consome([this] {
            if (pnlEndereco->isVisible() && nEdtEndereco->isEnabled())
                nEdtEndereco->setFocus();
        });
    case Qt::Key_F8:
        return consome([this] { SpeedButton3Click(); });
    default:
        TF_Single_Form5::FormKeyDown(key, modifiers);
    }
}

// Supplies focus handling for the plain line edit and the old values for the two number fields.
// The event is only observed and still passed on, so the fields behave as usual.
bool TF_EnderecamentoPallet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == nEdtEndereco)
            v_old_endereco = nEdtEndereco->Value();
        else if (watched == nEdtCamara)
            v_old_camara = nEdtCamara->Value();
    } else if (event->type() == QEvent::FocusOut && watched == EdtCodBar) {
        // Leaving the field, for instance with Tab, ends the reading. Exceptions are caught here
        // because they must not escape into Qt's event delivery.
        platform::Guarded([this] { EdtCodBarExit(); });
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

} // namespace plant
