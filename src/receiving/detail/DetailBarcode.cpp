// The receiving detail's barcode reading: the serial reader's packets, the code edit of the
// keyboard-wedge reader, the manual code dialog and the palletising keys, and the interpretation
// of one code up to the label interpreter it belongs to.
#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "devices/ParametroCodigoBarras.h"
#include "devices/U_FramePaletizar.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/data/Query.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumEdit.h"
#include "receiving/box/LeituraCodigoBarras.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace plant {

namespace {

constexpr int kFonteSemLayoutSerial = 14;
constexpr int kFonteLayout = 19;

bool podeFocar(const QWidget* w) {
    // Qt remembers setFocus on a widget that is not visible and applies it once the widget is
    // shown, which would move the focus at an unexpected moment, so such widgets are refused.
    return w && w->isVisible() && w->isEnabled() && w->window()->isVisible();
}

void focaSePuder(QWidget* w) {
    if (podeFocar(w))
        w->setFocus(Qt::OtherFocusReason);
}

template <class Passo>
void ignoraErros(Passo&& passo) {
    // Takes exceptions of every type, so that a failing port or sound device cannot stop the
    // reading that called it.
    try {
        passo();
    } catch (...) {
    }
}

} // namespace

void TF_Recepcao_Produto_Detalhe::ligaCodigoBarras() {
    // Comes first, because both reading paths search this query for the layout of a code.
    PreparaParametroCodigoBarras(*Q_ParametoCodigoBarras);
    // Serial packets do not pass through ProcessaCodigoBarras, so a change to the steps there has
    // no effect on them.
    ComDataPacket1->OnPacket = [this](const QString& pacote) { ComDataPacket1Packet(pacote); };
    // Upper-case input, as the readers and the operators type it.
    connect(edtCodBar, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // textEdited is sent only for changes made by the user, so the setText below does not call
        // this again.
        const QString maiusculas = texto.toUpper();
        if (maiusculas != texto) {
            // setText moves the cursor to the end. Putting it back lets a letter typed in the
            // middle stay there: with the cursor at 2 in "AbC", the next letter still goes in
            // after the B.
            const int cursor = edtCodBar->cursorPosition();
            edtCodBar->setText(maiusculas);
            edtCodBar->setCursorPosition(cursor);
        }
    });
    // editingFinished comes with Enter and again when the focus leaves. The second one finds the
    // text already cleared, or lendoCodigo_ set, and does nothing.
    platform::OnSignal(edtCodBar, &QLineEdit::editingFinished, this, [this] { edtCodBarExit(); });
}

void TF_Recepcao_Produto_Detalhe::LocalizaParametros(double campo_chave, const QString& coluna_relacionada) {
    // The readings pass the length of the code as the key: a code of 20 characters looks for the
    // layout of 20 positions.
    LocalizaParametrosCodigoBarras(*Q_ParametoCodigoBarras, campo_chave, coluna_relacionada);
}

// ---- serial reader ----

void TF_Recepcao_Produto_Detalhe::ComDataPacket1Packet(const QString& Str) {
    // DadosEntrada is the input that the label interpreters share, so it is filled before they are
    // called and emptied after them.
    DadosEntrada = Str.trimmed();
    const bool fornecedor = parametroLista("UTILIZA_LEITURA_ETQ_FORNECEDOR").toInt() == 1;
    if (!fornecedor) {
        // An own label needs a layout for its length. The search comes before the header is saved,
        // so a code without a layout stores nothing.
        LocalizaParametros(DadosEntrada.size(), QString());
        if (Q_ParametoCodigoBarras->IsEmpty()) {
            ExibeMensagemPadrao(
                QStringLiteral("É necessário parametrizar o Código de Barras no Parâmetros de "
                               "Código de Barra!\n\rCódigo de Barras lido com %1 posições.")
                    .arg(DadosEntrada.size()),
                kFonteSemLayoutSerial, false);
            return;
        }
    }
    // Preparation: a header not yet stored is saved first.
    if (inserindo()) {
        // Grava ends the insertion; Edit then puts the header back into editing for the rest of
        // the reading.
        Grava();
        MainTable->Edit();
    }
    // Placed after the early return above, which would otherwise leave without the LiberaLeitor
    // call that completes the pair.
    SuspendeLeitor();
    if (GroupBoxProdutos->isEnabled())
        focaSePuder(cxGrid2);
    informouCaixa = true;
    if (fornecedor)
        readSupplierLabel();
    else
        readOwnLabel();
    LiberaLeitor();
    DadosEntrada.clear();
}

// ---- code edit ----

void TF_Recepcao_Produto_Detalhe::edtCodBarExit() {
    const QString texto = edtCodBar->text();
    // lendoCodigo_ stops the nested call that comes when a message box or a focus change during
    // the reading takes the focus from the edit and sends editingFinished again.
    if (texto.trimmed().isEmpty() || lendoCodigo_)
        return;
    // The destructor resets the flag also when a check aborts; otherwise the edit would ignore the
    // codes that follow.
    struct Leitura {
        bool& lendo;
        explicit Leitura(bool& l) : lendo(l) { lendo = true; }
        ~Leitura() { lendo = false; }
    } leitura(lendoCodigo_);
    // Logged before the checks and untrimmed, so that refused codes are in the log as well.
    if (parametroLista("ATIVA_CONTROLE_LOG_ETIQUETA").toInt() == 1)
        GravaLogLeituraEtiqueta(campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsString(), texto, nomeTerminal,
                                TLogEtiquetaProcesso::RECEPCAO);
    ValidaNumeroNotaTransferencia();
    ValidaProdutoRastreado(texto.trimmed());
    ProcessaCodigoBarras(texto.trimmed());
    // Cleared whatever ProcessaCodigoBarras returned, so a code that could not be read is not
    // tried again on leaving the edit.
    edtCodBar->clear();
}

void TF_Recepcao_Produto_Detalhe::ValidaNumeroNotaTransferencia() {
    if (formaEntrada() != QLatin1String("L"))
        return;
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ numero_nota_entrada
  FROM vorka_ven.item_recepcao_produto
 WHERE id_recepcao_produto = :id_recepcao_produto
   AND numero_nota_entrada IS NOT NULL)"));
    q.ParamByName(QStringLiteral("id_recepcao_produto"))
        .SetValue(campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value());
    q.Open();
    // No item has a document number yet, so there is nothing for the header to disagree with.
    if (q.IsEmpty())
        return;
    // Only the first row is compared, which is enough while the items of a receipt share one
    // number. With 1001 stored and 1002 in the header, the code is refused.
    const QString gravada = q.FieldByName(QStringLiteral("numero_nota_entrada")).AsString();
    if (gravada == campo(QStringLiteral("Número Nota Entrada")).AsString())
        return;
    platform::MessageDlg(
        QStringLiteral("Atenção! Itens foram recepcionados com o número de documento %1 ! Somente "
                       "será permitido recepcionar com este número de documento!")
            .arg(gravada),
        platform::MsgDlgType::Error, platform::mbOK);
    edtCodBar->clear();
    focaSePuder(edtCodBar);
    // Ends edtCodBarExit too, so the code is not interpreted.
    platform::Abort();
}

void TF_Recepcao_Produto_Detalhe::ValidaProdutoRastreado(const QString& CodigoBarras) {
    platform::Query q(kDataBase);
    // A row means that the box has complete traceability data and is not tied to a received item
    // yet. An ordinary code, or a box already received, gives no row and passes.
    const char* const linhas[] = {
        "SELECT /*PRG #315*/ c.numero_documento, c.serie, c.codigo_empresa_origem,",
        "       c.codigo_empresa_destino, c.id_item_recepcao_produto, c.numero_caixa",
        "  FROM vorka_ven.consistencia_item_recepcao c",
        " WHERE c.sequencia_abate IS NOT NULL",
        "   AND c.data_abate IS NOT NULL",
        "   AND c.id_especie IS NOT NULL",
        "   AND c.sexo IS NOT NULL",
        "   AND c.id_idade IS NOT NULL",
        "   AND c.dia IS NOT NULL",
        "   AND c.banda IS NOT NULL",
        "   AND c.id_item_recepcao_produto IS NULL",
        "   AND c.numero_caixa = :numero_caixa",
    };
    for (const char* linha : linhas)
        q.SQL().Add(QString::fromLatin1(linha));
    q.ParamByName(QStringLiteral("numero_caixa")).SetAsString(CodigoBarras);
    q.Open();
    if (q.IsEmpty())
        return;
    if (parametroLista("UTILIZA_TRANSF_PROD_RASTREADO").toInt() != 1) {
        platform::MessageDlg(QStringLiteral("Operação não permitida! Para realizar a recepção de produtos "
                                            "rastreados é necessário selecionar o parâmetro comercial "
                                            "\"Utiliza Transferência de Produtos Rastreados\""),
                             platform::MsgDlgType::Information, platform::mbOK);
        focaSePuder(edtCodBar);
        platform::Abort();
    }
    // isVisibleTo tells whether the panel would show if the form did, so the test follows the
    // panel's own state. The value is demanded only while that panel is in use.
    if (pnlProcedencia->isVisibleTo(this) && campo(QStringLiteral("ID_DESTINO_ABATE")).AsFloat() <= 0) {
        platform::MessageDlg(
            QStringLiteral("Operação não permitida! Para realizar Recepção de Produtos Rastreados "
                           "é necessário informar a Habilitação."),
            platform::MsgDlgType::Information, platform::mbOK);
        edtCodBar->clear();
        focaSePuder(dbProcedencia);
        platform::Abort();
    }
}

// ---- interpretation ----

bool TF_Recepcao_Produto_Detalhe::ProcessaCodigoBarras(const QString& CodigoBarras) {
    // 7, however the reading ends: the held transfer box waits for its weight, otherwise the
    // next code is awaited.
    struct FocoFinal {
        // The object is declared before the other locals, so its destructor runs last: it decides
        // the focus after FocaCodigoBarras in step 6, and also on early returns and exceptions.
        TF_Recepcao_Produto_Detalhe& f;
        ~FocoFinal() {
            if (!f.vconfirmou_peso_transferencia && podeFocar(f.edPeso))
                f.edPeso->setFocus(Qt::OtherFocusReason);
            else
                focaSePuder(f.edtCodBar);
        }
    } focoFinal{*this};

    // 1
    QString erro;
    // 2
    const CodigoCortado cortado = CortaCodigoLido(CodigoBarras);
    // From here on the cut code replaces the text received. An estendido of 0 skips the layout
    // check of step 2.
    DadosEntrada = cortado.codigo;
    // The length whose layout the query holds now, read whole by the check of an extended code.
    int layoutLido = 0;
    if (cortado.estendido != 0) {
        const int n = cortado.estendido;
        // A failure to read the layout is turned into text, so that it ends in the same refusal as
        // a layout found invalid.
        try {
            erro = VerificaLayoutEstendido(LeLayoutCodigoBarras(*Q_ParametoCodigoBarras, n), n,
                                           !PrefixoEmpresaEtiqueta.isEmpty());
            // Set only once the layout has been read, so that a failed read cannot pass for a
            // loaded layout in step 5.
            layoutLido = n;
        } catch (const platform::Exception& e) {
            erro = e.message();
        }
        if (!erro.isEmpty()) {
            ExibeMensagemPadrao(
                QStringLiteral("Parâmetro de Código de Barras de %1 posições inválido!\r").arg(n) + erro,
                kFonteLayout, false);
            // This return comes before step 4, so an invalid extended layout stops supplier labels
            // too.
            DadosEntrada.clear();
            return false;
        }
    }
    // 3
    DadosEntrada = RemoveEspacos(DadosEntrada);
    // 4
    if (parametroLista("UTILIZA_LEITURA_ETQ_FORNECEDOR").toInt() == 1)
        return readSupplierLabel();
    // 5
    bool resultado = false;
    // Measured after the cut and the removal of spaces. If an extended code of 30 still has 30
    // characters, the query already holds its layout and is not searched again; if 28 are left,
    // the layout of 28 is looked up.
    const auto comprimento = DadosEntrada.size();
    if (comprimento != layoutLido)
        LocalizaParametros(comprimento, QString());
    if (!Q_ParametoCodigoBarras->IsEmpty()) {
        resultado = readOwnLabel();
        // Emptied only now, because readOwnLabel takes its input from this field.
        DadosEntrada.clear();
    } else {
        ExibeMensagemPadrao(
            QStringLiteral("É Necessário Cadastrar o Parâmetro de Código de Barras de %1 posições!\r")
                    .arg(comprimento) +
                erro,
            kFonteLayout, false);
        DadosEntrada.clear();
    }
    // 6
    if (tipoRecepcao() != QLatin1String("E") && parametroLista("CONFIRMAR_PESO_TRANSFERENCIA").toInt() != 1)
        FocaCodigoBarras();
    else if (!GroupBoxPesagem->isEnabled())
        FocaCodigoBarras();
    // Own labels that failed, or had no layout, also pass through step 6 and return false here;
    // supplier labels and refused extended codes have returned earlier.
    return resultado;
}

// ---- keys ----

void TF_Recepcao_Produto_Detalhe::teclasCodigoBarras(int& key, Qt::KeyboardModifiers modifiers) {
    const bool shiftCtrl = modifiers.testFlag(Qt::ShiftModifier) && modifiers.testFlag(Qt::ControlModifier);
    if (rgFormaEntrada->ItemIndex() == 0 && shiftCtrl && key == Qt::Key_R) {
        // Cleared before the dialog opens, so the key counts as used even when the operator
        // cancels.
        key = 0;
        const QString codigo = platform::InputBox(QStringLiteral("Recepção Manual - Código de Barras"),
                                                  QStringLiteral("Código de Barras:"), QString());
        // Blank input does nothing. The code needs no trimming here, as step 3 of
        // ProcessaCodigoBarras removes the spaces.
        if (!codigo.trimmed().isEmpty())
            ProcessaCodigoBarras(codigo);
        return;
    }
    if (!pnlPaletizar->isVisibleTo(this))
        return;
    if (key == Qt::Key_F3) {
        // The click comes before the grid is refreshed, so that the grid can show its result. The
        // refresh also runs when the button is disabled.
        if (F_FramePaletizar1->btnEncerrarPallet->isEnabled())
            F_FramePaletizar1->btnEncerrarPallet->click();
        // 0 is passed when the item query is closed or empty, since there is no current row to
        // take the product from.
        const double produto =
            Q_Item_Recepcao_Produto->Active() && !Q_Item_Recepcao_Produto->IsEmpty()
                ? Q_Item_Recepcao_Produto->FieldByName(QStringLiteral("sequencial_produto")).AsFloat()
                : 0;
        F_FramePaletizar1->AtualizaGridPallet(produto, 1, 0,
                                              campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat());
        return;
    }
    // The key is cleared only when the frame reports that it used it; otherwise the caller still
    // sees it.
    if ((key == Qt::Key_F7 || key == Qt::Key_F8) && F_FramePaletizar1->TeclaPaletizar(key))
        key = 0;
}

// ---- reader port and sound ----

void TF_Recepcao_Produto_Detalhe::SuspendeLeitor() {
    // Only sets the port's option to discard null characters; the port is not closed here.
    ignoraErros([this] { ComPortLeitor->SetDiscardNull(true); });
}

void TF_Recepcao_Produto_Detalhe::TocaSomOK() {
    // The sound is an extra signal: without a configured file the system beep is used, and a
    // playback error is dropped.
    ignoraErros([this] {
        if (PlayerOKEnabled)
            platform::soundPlayer().Play(PlayerOKFileName);
        else
            QApplication::beep();
    });
}

QString TF_Recepcao_Produto_Detalhe::RetornaValor(const QString& cIni, const QString& cFim,
                                                  const QString& sS) {
    QString resultado;
    QString s = sS;
    for (;;) {
        // indexOf gives -1 when nothing is found, so after adding 1 a 0 means absent and positions
        // count from 1.
        const qsizetype b = s.indexOf(cIni) + 1;
        const qsizetype a = s.indexOf(cFim) + 1;
        if (b > 0 && a > 0 && a > b) {
            // With "(" and ")" the text "x(12)y(34)" gives b = 2 and a = 5, so "12" is taken and
            // "y(34)" remains; the next round replaces it with "34". The last pair wins. The value
            // starts one character after the start of cIni, which suits markers of one character.
            resultado = s.mid(b, a - b - 1);
            s.remove(0, a);
        } else if (a > 0 && a <= b) {
            // A closing mark ahead of the opening one is dropped with all before it: ")(7)"
            // becomes "(7)" and then gives "7". Each round shortens the text, so the loop ends.
            s.remove(0, a);
        } else {
            // Reached when either mark is missing; without a complete pair the result is empty.
            return resultado;
        }
    }
}

// ---- the label interpreters ----

bool TF_Recepcao_Produto_Detalhe::readOwnLabel() {
    // A handler set in Leitura takes precedence over the form's own interpreter. DadosEntrada must
    // be filled before this call.
    return Leitura.EtiquetaCaixa ? Leitura.EtiquetaCaixa(DadosEntrada) : LeituraEtiquetaCaixa();
}

bool TF_Recepcao_Produto_Detalhe::readSupplierLabel() {
    // Same choice for supplier labels, which are read without a search for a layout by length.
    return Leitura.EtiquetaFornecedor ? Leitura.EtiquetaFornecedor(DadosEntrada)
                                      : LeituraEtiquetaFornecedor();
}

} // namespace plant
