// The receiving detail's own box labels: a pallet label or one box label read into DadosEntrada,
// checked and valued by the steps of OwnBoxLabelSteps.cpp, then handed to the box registration
// (or held for a weight confirmation); and the checks those steps ask of the form.
#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/OwnBoxLabelSteps.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/detail/U_Recepcao_Produto_Sequencia.h"

#include <QDateEdit>
#include <QLineEdit>

namespace plant {

namespace {

// Font size of the label language's messages.
inline constexpr int kFonteIdioma = 23;

} // namespace

// A null control gives false. isVisibleTo(this) asks whether the control would show once the form
// does, so a control on a form not yet shown still passes, while one hidden by itself or by a
// parent inside the form fails.
bool TF_Recepcao_Produto_Detalhe::controleFocavel(const QWidget* controle) const {
    return controle && controle->isVisibleTo(this) && controle->isEnabled();
}

// The result is false in every case, so a check can refuse and leave in one statement: return
// recusaLeitura(...). The code read is dropped after the message unless mantemCodigo is true,
// which leaves DadosEntrada as it was.
bool TF_Recepcao_Produto_Detalhe::recusaLeitura(const QString& mensagem, int tamanhoFonte,
                                                bool mantemCodigo) {
    ExibeMensagemPadrao(mensagem, tamanhoFonte, false);
    if (!mantemCodigo)
        DadosEntrada.clear();
    return false;
}

// pecaRastreada is written only when the dialog closes with OK; any other result returns false and
// leaves the values of the previous piece in place.
bool TF_Recepcao_Produto_Detalhe::askTracedPiece() {
    TF_Recepcao_Produto_Sequencia& dialogo = *F_Recepcao_Produto_Sequencia;
    if (dialogo.ShowModal() != platform::mrOk)
        return false;
    // toInt gives 0 for blank or non-numeric text, so 0 here can mean that nothing usable was
    // typed.
    pecaRastreada.sequencia = dialogo.Edit_Sequencia->text().trimmed().toInt();
    pecaRastreada.banda = dialogo.Edit_Banda->text().trimmed().toInt();
    pecaRastreada.dataAbate = platform::FromQDate(dialogo.cxDataAbate->date());
    pecaRastreada.textoData = dialogo.cxDataAbate->text();
    return true;
}

// The statement is put together once, on the first call, and later calls only change the
// parameter. The inner join means that a product without a line leaves the dataset open but empty,
// which PaletizaAutomatico tests for.
void TF_Recepcao_Produto_Detalhe::AbreLinhaProduto(double sequencial_produto) {
    platform::Query& q = *Q_LinhaProduto;
    if (q.Text().trimmed().isEmpty()) {
        q.SQL().Add(QStringLiteral("SELECT /*PRG #315*/ L.SEQUENCIAL_LINHA, L.ORIGEM, "
                                   "L.VALIDA_PALLETIZACAO_EXPEDICAO, L.FORMA_MOVIMENTACAO,"));
        q.SQL().Add(QStringLiteral("       P.SEQUENCIAL_PRODUTO"));
        q.SQL().Add(QStringLiteral("  FROM VORKA_VEN.LINHA L, VORKA_VEN.PRODUTO P"));
        q.SQL().Add(QStringLiteral(" WHERE L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA"));
        q.SQL().Add(QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    }
    // Closing first makes Open run the statement again for the new product instead of keeping the
    // row of the previous one.
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencial_produto);
    q.Open();
}

// True only if all four conditions hold: the parameter is 1, a pallet id is configured, the
// product has a line, and that line has VALIDA_PALLETIZACAO_EXPEDICAO at 1.
bool TF_Recepcao_Produto_Detalhe::PaletizaAutomatico(double sequencial_produto) {
    platform::Query& q = *Q_LinhaProduto;
    // The row already open is used again when it belongs to this product. Active and IsEmpty are
    // tested before the field is read, so the comparison needs a current row.
    if (!q.Active() || q.IsEmpty() ||
        q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat() != sequencial_produto)
        AbreLinhaProduto(sequencial_produto);
    return parametroLista("PALLETIZA_AUTOMATICO_RECEPCAO").toInt() == 1 &&
           !parametroLista("ID_PALLET_RECEPCAO_PRODUTO").toString().trimmed().isEmpty() && !q.IsEmpty() &&
           q.FieldByName(QStringLiteral("VALIDA_PALLETIZACAO_EXPEDICAO")).AsInteger() == 1;
}

// Two sources are tried in order: the header's store, accepted only if it belongs to the current
// company, then the product's own store under the same condition. The second one is also written
// to the header, so this call can change the record. A null result means that neither was found.
QVariant TF_Recepcao_Produto_Detalhe::almoxarifadoRecepcao(const QString& codigo_produto) {
    const QVariant empresa = ListCompany(lista_);
    // The "0" format writes the company without decimals, so 12 gives "CODIGO_EMPRESA = 12".
    const QString condicao =
        QStringLiteral("CODIGO_EMPRESA = ") + platform::FormatFloat(QStringLiteral("0"), empresa.toDouble());
    QVariant almoxarifado =
        BuscaValor(QStringLiteral("VORKA_MAT.V_ALMOXARIFADO"), QStringLiteral("CODIGO_ALMOXARIFADO"),
                   QStringLiteral("CODIGO_ALMOXARIFADO"), condicao,
                   campo(QStringLiteral("Código Almoxarifado")).Value());
    if (!almoxarifado.isNull())
        return almoxarifado;
    platform::Query padrao(kDataBase);
    padrao.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ P.CODIGO_ALMOXARIFADO
  FROM VORKA_VEN.PRODUTO P, VORKA_MAT.V_ALMOXARIFADO A
 WHERE A.CODIGO_ALMOXARIFADO = P.CODIGO_ALMOXARIFADO
   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)"));
    padrao.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetTypedValue(platform::FieldType::ftFloat, empresa);
    padrao.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo_produto);
    padrao.Open();
    if (padrao.IsEmpty() || padrao.Fields(0).IsNull())
        return {};
    almoxarifado = padrao.Fields(0).Value();
    // The header has to be in edit mode before its field can be assigned; if it already is, Edit
    // is not repeated.
    if (!editando())
        cabecalho().Edit();
    campo(QStringLiteral("Código Almoxarifado")).SetValue(almoxarifado);
    // The value was set by code and no focus left the control, so its exit handling is run by
    // hand.
    dbAlmoxarifadoExit();
    return almoxarifado;
}

// The same destination code can be found or not depending on permite_enderecar_camara: with 1 only
// destinations that have an ID_CAMARA match, with any other value only those without one. Null
// means no match.
QVariant TF_Recepcao_Produto_Detalhe::destinoRecepcao() {
    return BuscaValor(QStringLiteral("VORKA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT"),
                      QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO"), QStringLiteral("CODIGO_DESTINO"),
                      permite_enderecar_camara == 1 ? QStringLiteral("ID_CAMARA IS NOT NULL")
                                                    : QStringLiteral("ID_CAMARA IS NULL"),
                      campo(QStringLiteral("CODIGO_DESTINO")).Value());
}

// idioma receives the lookup's value, and the function returns true only if that value is neither
// null nor empty. Both kinds of failure collect their text in mensagem, so one place below shows
// it and moves the focus.
bool TF_Recepcao_Produto_Detalhe::idiomaEtiqueta(QVariant& idioma) {
    QString mensagem;
    try {
        idioma = BuscaValor(QStringLiteral("VORKA_PCP.IDIOMA"), QStringLiteral("ID_IDIOMA"),
                            QStringLiteral("ID_IDIOMA"), QString(), platform::StrToFloat(edtIdioma->text()));
        if (idioma.isNull() || idioma.toString().isEmpty())
            mensagem = QStringLiteral("Idioma da Etiqueta a ser Impressa não localizado!");
    } catch (const platform::EAbort&) {
        // An abort goes on to the caller; this handler stands before the general one so that it is
        // not turned into a language message.
        throw;
    } catch (const std::exception&) {
        mensagem = QStringLiteral("Problemas ao localizar o Idioma da Etiqueta a ser Impressa!");
    }
    if (mensagem.isEmpty())
        return true;
    ExibeMensagemPadrao(mensagem, kFonteIdioma, false);
    if (controleFocavel(edtIdioma))
        edtIdioma->setFocus(Qt::OtherFocusReason);
    return false;
}

// The number is demanded only when both parameters are 1 and the receiving type is "C". In every
// other case a value of 0 passes.
bool TF_Recepcao_Produto_Detalhe::sifInformado() {
    if (parametroLista("OBRIGA_SIF_COMPRA_PRODUTOS").toInt() == 1 &&
        parametroLista("SOLICITA_SIF_COMPRA_PRODUTOS").toInt() == 1 && tipoRecepcao() == QLatin1String("C") &&
        edtSif->Value() == 0) {
        platform::MessageDlg(QStringLiteral("É Necessário Informar o S.I.F"), platform::MsgDlgType::Warning,
                             platform::mbOK);
        DadosEntrada.clear();
        edtSif->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// A code starting with P, in a list of type E or C, stands for a whole pallet and is replaced by
// the numbers of its boxes, each processed as if read alone. Anything else goes straight through
// as one box. The first box that fails ends the loop, and nothing here undoes those before it. A
// pallet with no pending box returns false.
bool TF_Recepcao_Produto_Detalhe::LeituraEtiquetaCaixa() {
    // The type selected in the list takes precedence; the form's own type counts only when there
    // is no list.
    const QString tipoLista = lista_ ? lista_->SelectedType() : tipoRecepcao();
    if (!DadosEntrada.startsWith(QLatin1Char('P')) ||
        (tipoLista != QLatin1String("E") && tipoLista != QLatin1String("C")))
        return ProcessaEtiquetaCaixa();

    // The leading P is cut off, so "P123" looks for pallet 123.
    const double pallet = platform::StrToFloat(DadosEntrada.mid(1));
    platform::Query& caixas = *Q_PALLET;
    if (caixas.Text().trimmed().isEmpty()) {
        caixas.SQL().Add(QStringLiteral("SELECT /*PRG #315*/ c.numero_caixa, c.id_item_recepcao_produto"));
        caixas.SQL().Add(QStringLiteral("  FROM vorka_ven.consistencia_item_recepcao c"));
        caixas.SQL().Add(QStringLiteral(" WHERE c.codigo_empresa_destino = :codigo_empresa"));
        caixas.SQL().Add(QStringLiteral("   AND c.id_pallet = :id_pallet"));
    }
    caixas.Close();
    caixas.ParamByName(QStringLiteral("codigo_empresa"))
        .SetTypedValue(platform::FieldType::ftFloat, ListCompany(lista_));
    caixas.ParamByName(QStringLiteral("id_pallet")).SetAsFloat(pallet);
    caixas.Open();
    // The box numbers are taken first: every registration refreshes the datasets.
    QStringList pendentes;
    // A box that already has an id_item_recepcao_produto is skipped, so reading a half-finished
    // pallet again takes up only the remaining boxes.
    for (caixas.First(); !caixas.Eof(); caixas.Next())
        if (caixas.FieldByName(QStringLiteral("id_item_recepcao_produto")).IsNull())
            pendentes << caixas.FieldByName(QStringLiteral("numero_caixa")).AsString();
    bool resultado = false;
    for (const QString& numero : pendentes) {
        // ProcessaEtiquetaCaixa takes no argument and reads DadosEntrada, so each number has to be
        // placed there first.
        DadosEntrada = numero;
        resultado = ProcessaEtiquetaCaixa();
        if (!resultado)
            break;
    }
    return resultado;
}

bool TF_Recepcao_Produto_Detalhe::ProcessaEtiquetaCaixa() {
    if (!MainTable && lista_)
        MainTable = lista_->HeaderRows();
    // Both flags are lowered before the steps run; otherwise a success left by the previous label
    // could be returned for this one.
    retornoFuncaoLDE = false;
    registro.retornoFuncaoLDE = false;
    const ReceivingList* lista = lista_;
    LeituraCaixaPropria leitura(*this, lista);
    // Finishing the steps is not enough for success: after Executa returns true, the answer is
    // whatever retornoFuncaoLDE holds by then, and that is still false if nothing raised it.
    if (!leitura.Executa())
        return false;
    return retornoFuncaoLDE;
}

} // namespace plant
