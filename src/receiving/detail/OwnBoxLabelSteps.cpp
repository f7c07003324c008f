// The steps of an own box label's reading on the receiving detail: the screen's obligations and
// the header, the box number and record, the product, the box's values, the traced piece, the
// label, then the hand-over to the registration or the hold of a transfer box.
#include "receiving/detail/OwnBoxLabelSteps.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "devices/ParametroCodigoBarras.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/NumEdit.h"
#include "receiving/box/DocumentoCaixa.h"
#include "receiving/box/EtiquetaCaixa.h"
#include "receiving/box/PesagemProduto.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

namespace plant {

namespace {

using Leitura = TF_Recepcao_Produto_Detalhe::LeituraCaixaPropria;

// The entry forms by the index of rgFormaEntrada.
enum FormaEntradaIndice { kLeitor = 0, kBalanca = 1, kManual = 2, kPesoPadrao = 3, kArquivo = 4 };

// Font sizes of the reading's messages.
enum TamanhoMensagem {
    // Names with equal numbers, such as the 22 of kFonteObrigacao and kFonteErroNumeroCaixa, stay
    // separate, so one message's size can change without touching the other.
    kFonteObrigacao = 22,
    kFonteEncerrada = 20,
    kFonteExportacao = 16,
    kFonteNumeroCaixa = 20,
    kFonteErroNumeroCaixa = 22,
    kFonteEan = 19,
    kFonteCancelada = 18,
    kFonteRecebido = 28,
    kFonteTipoInvalido = 18,
    kFonteAlmoxarifado = 28,
    kFonteDecimais = 25,
    kFontePeso = 26,
    kFontePesoInvalido = 28,
    kFontePecas = 26,
    kFonteTara = 26,
    kFonteData = 28,
    kFonteDestino = 18,
    kFonteRastreio = 14,
};

// The bytes are taken as UTF-8, so accented words such as Exportação come through whole.
QString Aspas(const char* texto) {
    return QStringLiteral("\"") + QString::fromUtf8(texto) + QStringLiteral("\"");
}

// Shared by ProductOfEan and ProductOfBox, so a product moved by hand is refused in the same words
// whether or not the box has a record.
const QString kMovimentacaoManual = QStringLiteral(
    "Atenção! Produto informado está parametrizado como movimentação manual, verifique o cadastro do "
    "Produto.");

// A tare of an unrecorded box: the code's field divided by 10 to the power of the decimals when
// the layout places it, else the form's value.
double TaraCodigo(platform::Query& layout, const QString& codigo, const char* coluna, int decimais,
                  double padrao, bool& doCodigo) {
    // Both the position and the digit count must be above zero for the layout to count as placing
    // the field. doCodigo passes that answer back, because Tares lets a typed total replace the
    // form's value but not one read from the code.
    const CampoLayout campo = LeCampoLayout(layout, codigo.length(), QString::fromLatin1(coluna));
    doCodigo = campo.posicao > 0 && campo.digitos > 0;
    return doCodigo ? PesoCodigo(TrechoCodigo(codigo, campo.posicao, campo.digitos), decimais) : padrao;
}

// One step of the road and the boxes it runs for.
struct Passo {
    // A pointer to a member function of the reading, called on the running object by Executa.
    bool (Leitura::*executa)();
    // Tested by RodaPara just before the step runs, not when the table is built, so it can depend
    // on what earlier steps found.
    Leitura::Caixas caixas;
};

// The steps in the order they run; the first that refuses ends the reading.
const Passo kPassos[] = {
    {&Leitura::Obligations, Leitura::kTodas},                 // validity date and lot number typed
    {&Leitura::OpenReceiving, Leitura::kTodas},               // the receiving is not closed
    {&Leitura::NotExport, Leitura::kTodas},                   // nor a triangular export
    {&Leitura::SaveHeader, Leitura::kTodas},                  // a header being edited is saved
    {&Leitura::HasCode, Leitura::kTodas},                     // an empty code does nothing more
    {&Leitura::BoxNumber, Leitura::kTodas},                   // the box number of the code
    {&Leitura::BoxRecord, Leitura::kTodas},                   // its record and the document check
    {&Leitura::ProductOfEan, Leitura::kNaoRegistradas},       // the product of the code's EAN
    {&Leitura::ProductOfBox, Leitura::kConhecidas},           // the product of the record
    {&Leitura::MayBeReceived, Leitura::kConhecidas},          // not received nor shipped elsewhere
    {&Leitura::Store, Leitura::kTodas},                       // the header's store, else the product's
    {&Leitura::Decimals, Leitura::kTodas},                    // of the code's weights
    {&Leitura::Weight, Leitura::kTodas},                      // above zero
    {&Leitura::Pieces, Leitura::kTodas},                      // and the hook rack
    {&Leitura::TypedPieces, Leitura::kTodas},                 // the pieces typed on the screen
    {&Leitura::ProductTares, Leitura::kTodas},                // the form's tare values
    {&Leitura::Tares, Leitura::kTodas},                       // package, box and total
    {&Leitura::ProductionDate, Leitura::kTodas},              // the record's, the code's or the clock's
    {&Leitura::SlaughterDate, Leitura::kTodas},               // the record's or the typed one
    {&Leitura::Destination, Leitura::kTodas},                 // the header's, by the chamber rule
    {&Leitura::TracedPiece, Leitura::kRastreadas},            // the piece in the map
    {&Leitura::TracedPieceNotReceived, Leitura::kRastreadas}, // and not received yet
    {&Leitura::Label, Leitura::kTodas},                       // line, palletising, layout, language
    {&Leitura::InspectionNumber, Leitura::kTodas},            // the S.I.F. of a purchase
    {&Leitura::HandOver, Leitura::kTodas},                    // registered, or held for its weight
    {&Leitura::CountBox, Leitura::kTodas},                    // the read-boxes counter
};

} // namespace

// lista may be null; BoxRecord tests it before asking for the country. The three tares must stand
// in the order of kTaraEmbalagem, kTaraCaixa and kTaraTotal, which index this array. The first
// text of an entry is the column name used for both the record and the layout, the second is the
// name shown in messages.
Leitura::LeituraCaixaPropria(TF_Recepcao_Produto_Detalhe& form, const ReceivingList* lista)
    : form(form), lista(lista), taras{{"TARA_EMBALAGEM", "Tara Embalagem", 0},
                                      {"TARA_CAIXA", "Tara Caixa", 0},
                                      {"TARA_TOTAL", "Tara Total", 0}} {}

// The answer rests on tipo, set by NotExport, and conhecida, set by BoxRecord. A step with a
// filter must therefore stand after both in kPassos, or it would be chosen on values not yet read.
bool Leitura::RodaPara(Caixas caixas) const {
    switch (caixas) {
    case kConhecidas:
        return conhecida;
    case kNaoRegistradas:
        return !conhecida;
    case kRastreadas:
        return tipo == QLatin1String("R");
    case kTodas:
        break;
    }
    // kTodas leaves the switch by its break and arrives here.
    return true;
}

// Stops at the first step that returns false and passes that on. Nothing is rolled back: a header
// saved by SaveHeader stays saved, and form values set by earlier steps remain, even when a later
// step refuses the box.
bool Leitura::Executa() {
    for (const Passo& passo : kPassos)
        if (RodaPara(passo.caixas) && !(this->*passo.executa)())
            return false;
    return true;
}

// 1. Obligations of the screen.
bool Leitura::Obligations() {
    // A QDateEdit holds some date at any time, so the minimum date stands for "not typed". The
    // rule applies when the field can take the focus and the parameter is 1; otherwise the reading
    // goes on without a date.
    if (form.controleFocavel(form.cxDataValidade) &&
        form.cxDataValidade->date() == form.cxDataValidade->minimumDate() &&
        form.parametroLista("OBRIGA_DATA_VALIDADE_RECEPCAO").toInt() == 1) {
        // The focus moves first, then the value of recusaLeitura becomes the step's result. The
        // refusals in this file rely on that value being false to end the reading.
        form.cxDataValidade->setFocus(Qt::OtherFocusReason);
        return form.recusaLeitura(QStringLiteral("Atenção! Informe a Data de Validade!"), kFonteObrigacao,
                                  true);
    }
    // isVisibleTo asks whether the field would show if the form did, so a lot field hidden on
    // purpose does not block the reading. Blanks alone count as no lot number.
    if (form.EdtNumeroLote->isVisibleTo(&form) && form.EdtNumeroLote->text().trimmed().isEmpty() &&
        form.parametroLista("OBRIGA_NUMERO_LOTE_RECEPCAO").toInt() == 1) {
        form.EdtNumeroLote->setFocus(Qt::OtherFocusReason);
        return form.recusaLeitura(QStringLiteral("Atenção! Informe o Número do Lote!"), kFonteObrigacao,
                                  true);
    }
    return true;
}

// 2. The receiving must be open.
bool Leitura::OpenReceiving() {
    // Any value in the closing date marks the receiving as closed; the date itself is not compared
    // with today.
    if (!form.campo(QStringLiteral("Data Encerramento")).IsNull())
        return form.recusaLeitura(QStringLiteral("Recepção encerrada!\rImpossível adicionar algum item."),
                                  kFonteEncerrada, true);
    return true;
}

// 3. And not a triangular export.
bool Leitura::NotExport() {
    // tipo is read once here and kept for the rest of the reading, where it selects steps, tares,
    // dates and the hold.
    tipo = form.tipoRecepcao();
    if (tipo == QLatin1String("X"))
        return form.recusaLeitura(
            QStringLiteral("No tipo de recepção ") + Aspas("Exportação") +
                QStringLiteral(" não é possível adicionar algum item.\rInforme o Pedido e "
                               "Grave para recepcionar as etiquetas do pedido automaticamente."),
            kFonteExportacao, true);
    return true;
}

// 4. A header being edited is saved first.
bool Leitura::SaveHeader() {
    // Edit follows Grava so that the header is back in edit mode, as it was found, and the
    // operator can go on changing it. A header that is not being edited is left alone.
    if (form.editando()) {
        form.Grava();
        form.cabecalho().Edit();
    }
    return true;
}

// 5. An empty code does nothing more.
bool Leitura::HasCode() {
    // Returns false without a message, unlike a refusal. As SaveHeader has already run, an empty
    // code still saves a header under edit. The test is made on the untrimmed text, so a code of
    // blanks passes on to BoxNumber.
    return !form.DadosEntrada.isEmpty();
}

// 6. The box number.
bool Leitura::BoxNumber() {
    codigo = form.DadosEntrada.trimmed();
    tamanho = form.DadosEntrada.length();
    // The form keeps ownership of this query; the reading borrows the pointer, and later steps go
    // on using it to find their fields.
    layout = form.Q_ParametoCodigoBarras.get();
    // The SQL is prepared when the query has no text yet, so later readings on the same form reuse
    // it.
    if (layout->Text().trimmed().isEmpty())
        PreparaParametroCodigoBarras(*layout);
    try {
        const CampoLayout campoCaixa = LeCampoLayout(*layout, tamanho, QStringLiteral("NUMERO_CAIXA"));
        // Holds the digits of the box field alone, without the factory's, and goes on in that form
        // to the registration or the hold.
        digitosCaixa = campoCaixa.digitos;
        const CampoLayout fabrica = LeCampoLayout(*layout, tamanho, QStringLiteral("CODIGO_FABRICA"));
        // With a company prefix set and a factory field in the layout, the number is cut longer. A
        // box field of 8 digits and a factory field of 3 give 11 characters; without the prefix,
        // 8. The cut is one run from the box field's position, so the factory's own position is
        // not used.
        const int tomar = fabrica.existe && !PrefixoEmpresaEtiqueta.isEmpty()
                              ? campoCaixa.digitos + fabrica.digitos
                              : campoCaixa.digitos;
        numeroCaixa = TrechoCodigo(codigo, campoCaixa.posicao, tomar);
        // Catches a code that ends before the field does: if 11 characters are wanted and 9 come
        // back, the box is refused before any record is looked up.
        if (numeroCaixa.length() != tomar)
            return form.recusaLeitura(QStringLiteral("Número da caixa (") + numeroCaixa +
                                          QStringLiteral(") inválido!") + QStringLiteral("\r") +
                                          QStringLiteral("Código de Barras de ") + QString::number(tamanho) +
                                          QStringLiteral(" posições exige caixa com ") +
                                          QString::number(tomar) + QStringLiteral(" dígitos."),
                                      kFonteNumeroCaixa, true);
    } catch (const platform::EAbort&) {
        // Standing before the general handler, this lets an abort leave the reading as it is
        // instead of being reported as a box number problem. Several later steps do the same.
        throw;
    } catch (const std::exception&) {
        return form.recusaLeitura(
            QStringLiteral("Problemas ao pegar o número da caixa do Código de barras de ") +
                QString::number(tamanho) + QStringLiteral(" posições!"),
            kFonteErroNumeroCaixa);
    }
    return true;
}

// 7. The box's record and the document check.
bool Leitura::BoxRecord() {
    // Borrowed from the form like the layout. The query must stay on this box's row until the
    // reading ends, because the product, weight, pieces, tares and dates of a known box are read
    // from it later.
    caixa = form.Q_LocalizaCaixa.get();
    if (caixa->Text().trimmed().isEmpty())
        PreparaLocalizaCaixa(*caixa);
    empresa = ListCompany(lista);
    LocalizaCaixa(*caixa, numeroCaixa, empresa, tipo == QLatin1String("E"));
    DocumentoRecepcao documento;
    documento.idRecepcao = form.campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat();
    documento.tipoRecepcao = tipo;
    documento.tipoDocumento = form.campo(QStringLiteral("TIPO_DOCUMENTO")).AsString();
    documento.numeroRomaneio = form.campo(QStringLiteral("NUMERO_ROMANEIO")).Value();
    documento.sequencialPedido = form.campo(QStringLiteral("SEQUENCIAL_PEDIDO_EXPORTACAO")).Value();
    documento.numeroNotaEntrada = form.campo(QStringLiteral("Número Nota Entrada")).AsString();
    // Without a list the country stays an invalid QVariant.
    documento.codigoPaisEmpresa = lista ? lista->CompanyCountry() : QVariant();
    documento.numeroCaixaDigitado = form.edtNumeroCaixa->text();
    // The index rgFormaEntrada shows for the header's entry form.
    forma = static_cast<int>(QStringLiteral("LBMPA").indexOf(form.formaEntrada()));
    // forma is the position of the header's letter in LBMPA, which follows the order of
    // FormaEntradaIndice: P gives 3, kPesoPadrao. A letter outside the set gives -1 and matches
    // none of the forms tested later. A false from the document check ends the reading with no
    // message added here.
    if (!plant::ValidaCaixaDocumento(forma, numeroCaixa, documento))
        return false;
    // From here on the reading has two roads: a known box takes its values from the record, an
    // unrecorded one from the barcode, the screen and the product's defaults.
    conhecida = !caixa->IsEmpty();
    return true;
}

// 8. Unrecorded box: the product of the code's EAN.
bool Leitura::ProductOfEan() {
    const CampoLayout campoEan = LeCampoLayout(*layout, tamanho, QStringLiteral("EAN13"));
    const QString ean = TrechoCodigo(codigo, campoEan.posicao, campoEan.digitos);
    double produtoDigitado = 0;
    // A typed product is passed to the EAN lookup as a hint. It stays 0, meaning no hint, unless
    // the field can take the focus and holds a value above zero.
    if (form.controleFocavel(form.edProduto) && form.edProduto->Value() > 0) {
        const std::vector<PartePesagem> partes = PartesPesagem(
            BuscaValor(QStringLiteral("VORKA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                       QStringLiteral("CODIGO_PRODUTO"), QString(), form.edProduto->Value())
                .toDouble(),
            tipo);
        // The typed product counts when the weighing yields exactly one part and that part has no
        // produtoComposto. With two parts, produtoDigitado remains 0 and the EAN has to decide
        // alone.
        if (partes.size() == 1 && partes.front().produtoComposto == 0)
            produtoDigitado = form.edProduto->Value();
    }
    // Built ahead of the lookup because two exits use it: a lookup that throws and one that finds
    // nothing.
    const QString naoCadastrado =
        QStringLiteral("Código EAN do produto não cadastrado ou parametrizado com quantidade de dígitos "
                       "diferente no cadastro de ") +
        Aspas("Parâmetros de Código de Barras") + QStringLiteral("!");
    ProdutoEan produto;
    try {
        produto = LocalizaProdutoEan(ean, produtoDigitado);
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception&) {
        return form.recusaLeitura(naoCadastrado, kFonteEan);
    }
    // An ambiguous EAN has its own message because the operator can settle it by typing the
    // product and reading the label again.
    if (produto.situacao == ProdutoEan::Ambiguo)
        return form.recusaLeitura(
            QStringLiteral("Código EAN ") + ean +
                QStringLiteral(" pertence a mais de um produto!\rInforme o produto antes de "
                               "ler a etiqueta."),
            kFonteEan);
    if (produto.situacao == ProdutoEan::NaoEncontrado)
        return form.recusaLeitura(naoCadastrado, kFonteEan);
    if (produto.movimentacaoProducao == QLatin1String("M"))
        return form.recusaLeitura(kMovimentacaoManual, kFonteEan);
    // Reached after every refusal of this step. ProductOfBox fills the same three members, so
    // later steps need not know where the product came from.
    codigoProduto = produto.codigoProduto;
    sequencialProduto = produto.sequencialProduto;
    tipoClassificacao = produto.tipoClassificacao;
    return true;
}

// 9. Known box: its product, not moved by hand, and not cancelled.
bool Leitura::ProductOfBox() {
    codigoProduto = caixa->FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
    sequencialProduto = caixa->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
    tipoClassificacao = caixa->FieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).AsString();
    // Tested before the cancellation, so a cancelled box of a product moved by hand gets the
    // message about manual movement.
    if (caixa->FieldByName(QStringLiteral("MOVIMENTACAO_PRODUCAO")).AsString() == QLatin1String("M"))
        return form.recusaLeitura(kMovimentacaoManual, kFonteEan);
    if (caixa->FieldByName(QStringLiteral("CANCELADO")).AsInteger() == 1)
        return form.recusaLeitura(
            QStringLiteral("Esta caixa está cancelada. Não será possível recepcioná-la!"), kFonteCancelada);
    return true;
}

// 10. Known box of a transfer or a purchase: not received yet, and a purchase's box not bound
// to an order lot.
bool Leitura::MayBeReceived() {
    // Other types pass without a look at the counters, even if the box is marked as received.
    if (tipo != QLatin1String("E") && tipo != QLatin1String("C"))
        return true;
    const auto contador = [this](const char* nome) {
        return caixa->FieldByName(QString::fromLatin1(nome)).AsFloat();
    };
    if (contador("RECEBIDO") != 0)
        return form.recusaLeitura(QStringLiteral("Este produto já foi recebido!"), kFonteRecebido);
    const double itemLote = contador("TEM_ITEM_LOTE");
    // A purchase box with an order lot item is refused on both paths; the counters choose the
    // wording. With TEM_ITEM_LOTE 1, an EXPEDIDO of 0 gives the first message, and so does
    // EXPEDIDO 1 with TEM_RECEPCAO 2, since 1 is below 2. EXPEDIDO 1 with TEM_RECEPCAO 1 gives the
    // second.
    if (tipo == QLatin1String("C") && itemLote != 0) {
        if (contador("EXPEDIDO") == 0 || itemLote < contador("TEM_RECEPCAO"))
            return form.recusaLeitura(
                QStringLiteral("Tipo Recepção inválido! Este produto não foi expedido!"), kFonteTipoInvalido);
        return form.recusaLeitura(QStringLiteral("Tipo Recepção inválido! Este produto já foi expedido ou já "
                                                 "foi recepcionado!"),
                                  kFonteTipoInvalido);
    }
    return true;
}

// 12. The storage.
bool Leitura::Store() {
    try {
        // The storage is tested here but not kept by the reading; the step makes sure one exists
        // before anything is registered. It needs codigoProduto, so it stands after both product
        // steps.
        if (form.almoxarifadoRecepcao(codigoProduto).isNull())
            return form.recusaLeitura(QStringLiteral("Almoxarifado não encontrado ou inativo!"),
                                      kFonteAlmoxarifado);
    } catch (const platform::EAbort&) {
        // Here an abort is turned into the same refusal as a missing storage, where most steps
        // would let it through.
        return form.recusaLeitura(QStringLiteral("Almoxarifado não encontrado ou inativo!"),
                                  kFonteAlmoxarifado);
    } catch (const std::exception&) {
        return form.recusaLeitura(QStringLiteral("Almoxarifado não encontrado ou inativo!"),
                                  kFonteAlmoxarifado);
    }
    return true;
}

// 13. Decimals of the code's weights.
bool Leitura::Decimals() {
    try {
        // Must run before Weight and Tares, which scale the code's digits by this value. It also
        // runs for known boxes, so a failure here refuses them too.
        decimais = DecimaisCodigo(codigo, LeCampoLayout(*layout, tamanho, QStringLiteral("NUMERO_DECIMAIS")));
    } catch (const std::exception&) {
        return form.recusaLeitura(QStringLiteral("Problema ao Obter os ") + Aspas("Decimais") +
                                      QStringLiteral(" dos pesos !"),
                                  kFonteDecimais);
    }
    return true;
}

// 14. Net weight.
bool Leitura::Weight() {
    try {
        if (conhecida) {
            peso = caixa->FieldByName(QStringLiteral("PESO")).AsFloat();
        } else {
            const CampoLayout campoPeso = LeCampoLayout(*layout, tamanho, QStringLiteral("PESO_LIQUIDO"));
            double digitos = 0;
            // The parse is a test and digitos is not used further: PesoCodigo does the real
            // conversion with the decimals. A field that is not a number leaves peso unchanged,
            // for the test on zero to judge.
            if (platform::TryStrToFloat(TrechoCodigo(codigo, campoPeso.posicao, campoPeso.digitos), digitos))
                peso = PesoCodigo(TrechoCodigo(codigo, campoPeso.posicao, campoPeso.digitos), decimais);
        }
    } catch (const std::exception&) {
        // With peso still at zero nothing is reported here, and the test below refuses the box
        // with its own message. The test is written as "not above zero", so it also catches a
        // value that is not a number.
        if (peso != 0)
            return form.recusaLeitura(QStringLiteral("Peso do produto(") +
                                          platform::FormatFloat(QStringLiteral("0.000"), peso) +
                                          QStringLiteral(") inválido !"),
                                      kFontePesoInvalido);
    }
    // A negative weight (a code or a record gone wrong) is refused here like a zero one.
    if (!(peso > 0))
        return form.recusaLeitura(QStringLiteral("Peso do produto deve ser maior que zero!"), kFontePeso);
    return true;
}

// 15, 16. Pieces and the hook rack.
bool Leitura::Pieces() {
    try {
        if (conhecida) {
            quantidade = caixa->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        } else {
            const CampoLayout campoQtd = LeCampoLayout(*layout, tamanho, QStringLiteral("QUANTIDADE"));
            // StrToFloat throws on text that is not a number, while a layout without the field
            // leaves quantidade as it was.
            if (campoQtd.posicao > 0 && campoQtd.digitos > 0)
                quantidade = platform::StrToFloat(TrechoCodigo(codigo, campoQtd.posicao, campoQtd.digitos));
        }
    } catch (const std::exception&) {
    }
    // A failed read is not reported: whatever is not above zero becomes one piece. A record with 0
    // pieces, for example, goes on as 1.
    if (quantidade <= 0)
        quantidade = 1;
    // The rack overrides the record and the code: with the spin box at 5, the reading carries 5
    // labels and 1 piece. qtdEtiquetas is used afterwards by the tare lookup and by the share of a
    // typed tare.
    if (form.cbGancheira->isChecked()) {
        qtdEtiquetas = form.SpinGancheira->value();
        quantidade = 1;
    }
    return true;
}

// 17. Pieces typed on the screen.
bool Leitura::TypedPieces() {
    // Reader and file entries keep the count from Pieces, as does a scale entry while edPecas is
    // hidden. For the others the typed count replaces it, including the 1 set by the hook rack, so
    // this step must follow Pieces.
    if (!(forma == kManual || forma == kPesoPadrao ||
          (forma == kBalanca && form.edPecas->isVisibleTo(&form))))
        return true;
    try {
        if (form.edPecas->Value() <= 0)
            return form.recusaLeitura(
                QStringLiteral("O valor informado no campo Peças deve ser maior que zero!"), kFontePecas);
        quantidade = form.edPecas->Value();
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception&) {
        return form.recusaLeitura(QStringLiteral("Problemas com o valor informado no campo ") +
                                      Aspas("Peças") + QStringLiteral(" !"),
                                  kFontePecas);
    }
    return true;
}

// 18. The tare routines refresh the form's tare values.
bool Leitura::ProductTares() {
    // Needs the product, the label count and the company, all set by earlier steps. Types outside
    // this test and the next leave the form's tare values as they were.
    if (tipo == QLatin1String("A") || tipo == QLatin1String("C") || tipo == QLatin1String("E") ||
        tipo == QLatin1String("X")) {
        const TaraProduto tara = plant::BuscaTaraProduto(codigoProduto, qtdEtiquetas, empresa);
        form.p_pesoCarretilha = tara.p_pesoCarretilha;
        form.p_pesoGancheira = tara.p_pesoGancheira;
        form.p_tara_embalagem = tara.p_tara_embalagem;
        form.p_tara_caixa = tara.p_tara_caixa;
        form.p_tara_total_und = tara.p_tara_total_und;
    } else if (tipo == QLatin1String("R")) {
        // A traced receiving refreshes the trolley weight alone; the package, box and total values
        // on the form keep what they held.
        const TaraProduto tara = plant::BuscaTaraCarretilha(empresa);
        form.p_pesoCarretilha = tara.p_pesoCarretilha;
    }
    return true;
}

// 19, 20, 21. Package, box and total tares.
bool Leitura::Tares() {
    // Copied after ProductTares has refreshed them. Running the two steps in the other order would
    // give this box the defaults of an earlier one.
    taras[kTaraEmbalagem].padrao = form.p_tara_embalagem;
    taras[kTaraCaixa].padrao = form.p_tara_caixa;
    taras[kTaraTotal].padrao = form.p_tara_total_und;
    for (Tara& t : taras) {
        try {
            if (conhecida) {
                // A known box takes the record's tares as they are, with no fallback to the
                // defaults or the typed tare.
                t.valor = caixa->FieldByName(QString::fromLatin1(t.coluna)).AsFloat();
            } else {
                bool doCodigo = false;
                t.valor = TaraCodigo(*layout, codigo, t.coluna, decimais, t.padrao, doCodigo);
                // For an unrecorded box the total comes from the code first, then from a typed
                // tare other than zero, then from the default. The typed tare covers all the
                // labels: 6 typed for 4 labels gives 1.5 for each. Comparing addresses tells the
                // total apart from the other two, which works because t is a reference into the
                // array.
                if (!doCodigo && &t == &taras[kTaraTotal] && form.edtTara->Value() != 0)
                    t.valor = form.edtTara->Value() / qtdEtiquetas;
            }
        } catch (const platform::EAbort&) {
            throw;
        } catch (const std::exception&) {
            return form.recusaLeitura(
                QStringLiteral("Problemas ao obter a ") + Aspas(t.nome) + QStringLiteral(" !"), kFonteTara);
        }
    }
    // An unrecorded box leaves the form's production line untouched; HandOver passes on whichever
    // value is there.
    if (conhecida)
        form.v_id_linha_producao = caixa->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsFloat();
    return true;
}

// 22. Production date.
bool Leitura::ProductionDate() {
    try {
        // Tested before the record, so a traced piece gets the server's clock even when the box is
        // known.
        if (tipo == QLatin1String("R")) {
            dataProducao = DataHoraServidor();
        } else if (conhecida) {
            dataProducao = caixa->FieldByName(QStringLiteral("DATA_PRODUCAO")).AsFloat();
        } else {
            const CampoLayout campoData = LeCampoLayout(*layout, tamanho, QStringLiteral("DATA_PRODUCAO"));
            // Six characters are cut whatever width the layout states. A position of 0 means the
            // code carries no date, and the server's clock is used.
            dataProducao = campoData.posicao != 0
                               ? DataProducaoCodigo(TrechoCodigo(codigo, campoData.posicao, 6))
                               : DataHoraServidor();
        }
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception&) {
        return form.recusaLeitura(QStringLiteral("Data inválida!"), kFonteData);
    }
    return true;
}

// 23. Slaughter date.
bool Leitura::SlaughterDate() {
    // The date of a traced piece is set later, by TracedPiece, from the dialog's answer.
    if (tipo == QLatin1String("R"))
        return true;
    // For an unrecorded box the editor's minimum date stands for "not typed" and is kept as 0; any
    // other date is taken at midnight.
    if (conhecida)
        form.data_abate = caixa->FieldByName(QStringLiteral("DATA_ABATE")).AsFloat();
    else
        form.data_abate =
            form.cxDataAbate->date() == form.cxDataAbate->minimumDate()
                ? 0
                : double(platform::FromQDateTime(QDateTime(form.cxDataAbate->date(), QTime(0, 0))));
    return true;
}

// 24. Destination.
bool Leitura::Destination() {
    destino = form.destinoRecepcao();
    // destino stays a QVariant up to here so that a missing destination can be told from a number.
    if (destino.isNull())
        return form.recusaLeitura(QStringLiteral("Destino da Recepção inválido!"), kFonteDestino);
    return true;
}

// 25. Traced receiving: the piece of the traceability dialog must be in the map.
bool Leitura::TracedPiece() {
    // A false answer from the dialog ends the reading with no message added here and puts the
    // focus on the product.
    if (!form.askTracedPiece()) {
        form.edProduto->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const PecaRastreada& peca = form.pecaRastreada;
    platform::Query mapa(kDataBase);
    // The piece must match on receiving, slaughter sequence, side, product and day. TRUNC drops
    // the time from the stored date, and the parameter is cut to the day below, so two times on
    // one day still match.
    mapa.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ r.id_recepcao_item_rastreado
  FROM vorka_pcp.recepcao_item_rastreado r
 WHERE r.id_recepcao_produto = :id_recepcao_produto
   AND r.sequencia_abate = :sequencia_abate AND r.banda = :banda
   AND r.sequencial_produto = :sequencial_produto
   AND TRUNC(r.data_abate) = :data_abate)"));
    mapa.ParamByName(QStringLiteral("id_recepcao_produto"))
        .SetAsFloat(form.campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat());
    mapa.ParamByName(QStringLiteral("sequencia_abate")).SetAsInteger(peca.sequencia);
    // The side is a number in the dialog's data but is bound as text, here and in the next step's
    // query.
    mapa.ParamByName(QStringLiteral("banda")).SetAsString(QString::number(peca.banda));
    mapa.ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(sequencialProduto);
    mapa.ParamByName(QStringLiteral("data_abate")).SetAsDateTime(platform::DateOf(peca.dataAbate));
    mapa.Open();
    if (mapa.IsEmpty()) {
        form.edtCodBar->setFocus(Qt::OtherFocusReason);
        return form.recusaLeitura(
            QStringLiteral("Sequencia ") + QString::number(peca.sequencia) + QStringLiteral(" - ") +
                QString::number(peca.banda) + QStringLiteral(" - ") + peca.textoData +
                QStringLiteral(" da peça não foi encontrada no mapa de rastreabilidade!"),
            kFonteRastreio, true);
    }
    // Written to both the form and the registration data, and not before the map has confirmed the
    // piece, so a piece that is not found leaves the earlier values in place. The id is the
    // query's single column.
    form.registro.RastrSequencia = form.RastrSequencia = peca.sequencia;
    form.registro.RastrBanda = form.RastrBanda = peca.banda;
    form.registro.RastrID = form.RastrID = mapa.Fields(0).AsFloat();
    // Set on the form alone; HandOver copies it to the registration data.
    form.data_abate = peca.dataAbate;
    return true;
}

// 25. And the receiving must not hold the piece yet.
bool Leitura::TracedPieceNotReceived() {
    const PecaRastreada& peca = form.pecaRastreada;
    platform::Query recebidas(kDataBase);
    recebidas.SQL().SetText(
        QStringLiteral(R"(SELECT /*PRG #315*/ TRUNC(r.data_abate) data_abate, COUNT(*) qtde
  FROM vorka_ven.item_recepcao_produto i, vorka_pcp.recepcao_item_rastreado r
 WHERE r.id_recepcao_item_rastreado(+) = i.id_recepcao_item_rastreado
   AND i.id_recepcao_produto = :id_recepcao_produto
   AND i.sequencia_rastreabilidade = :sequencia AND i.banda = :banda
   AND i.sequencial_produto = :sequencial_produto
   AND TRUNC(r.data_abate) = :data_abate
 GROUP BY TRUNC(r.data_abate))"));
    recebidas.ParamByName(QStringLiteral("id_recepcao_produto"))
        .SetAsFloat(form.campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat());
    recebidas.ParamByName(QStringLiteral("sequencia")).SetAsInteger(peca.sequencia);
    recebidas.ParamByName(QStringLiteral("banda")).SetAsString(QString::number(peca.banda));
    recebidas.ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(sequencialProduto);
    recebidas.ParamByName(QStringLiteral("data_abate")).SetAsDateTime(platform::DateOf(peca.dataAbate));
    recebidas.Open();
    // Because of the GROUP BY, a piece with no received item yields no row at all instead of a
    // count of 0, so the empty result is tested before qtde is read.
    if (recebidas.IsEmpty() || !(recebidas.FieldByName(QStringLiteral("qtde")).AsFloat() > 0))
        return true;
    const QString sb = QString::number(peca.sequencia) + QStringLiteral("-") + QString::number(peca.banda);
    const platform::Field& data = recebidas.FieldByName(QStringLiteral("data_abate"));
    // Puts the cursor back in the barcode field, ready for another label.
    form.edtCodBar->setFocus(Qt::OtherFocusReason);
    if (!data.IsNull() && platform::DateOf(data.AsFloat()) != platform::DateOf(peca.dataAbate))
        return form.recusaLeitura(QStringLiteral("A peça com a sequencia ") + sb +
                                      QStringLiteral(" não encontrada na data de abate ") +
                                      platform::DateToStr(peca.dataAbate) + QStringLiteral("!"),
                                  kFonteRastreio, true);
    return form.recusaLeitura(QStringLiteral("A peça sequencia ") + sb + QStringLiteral("-") +
                                  peca.textoData + QStringLiteral(" já foi recepcionada! !"),
                              kFonteRastreio, true);
}

// 26, 27. Line, palletising, label and its language.
bool Leitura::Label() {
    form.AbreLinhaProduto(sequencialProduto);
    paletiza = form.PaletizaAutomatico(sequencialProduto);
    imprime = form.DefineLayoutEtiqueta(sequencialProduto,
                                        form.campo(QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO")).AsFloat());
    // Copied after DefineLayoutEtiqueta has run, so that the form and the registration data name
    // the same layout.
    form.vIdLayoutEtiqueta = form.registro.vIdLayoutEtiqueta;
    // The language is asked for when a label will be printed, and a false answer ends the reading.
    // Without printing the question is skipped and idioma keeps its starting value.
    return !imprime || form.idiomaEtiqueta(idioma);
}

// 28. The inspection number.
bool Leitura::InspectionNumber() {
    return form.sifInformado();
}

// 29, 30. A transfer box whose weight must be confirmed is held for the weighing; any other box
// is registered.
bool Leitura::HandOver() {
    // The last point at which both values are settled: the slaughter date may come from
    // SlaughterDate or TracedPiece, the line from the record or the form. Copying before the
    // choice covers the hold as well as the registration.
    form.registro.data_abate = form.data_abate;
    form.registro.v_id_linha_producao = form.v_id_linha_producao;
    // All the conditions must hold: a transfer read by the reader, the parameter at 1, a known box
    // and class CCO. The same box entered through the scale form is registered at once. Both ways
    // return true, so CountBox counts a held box too.
    if (tipo == QLatin1String("E") && forma == kLeitor &&
        form.parametroLista("CONFIRMAR_PESO_TRANSFERENCIA").toInt() == 1 && conhecida &&
        tipoClassificacao == QLatin1String("CCO"))
        HoldForWeight();
    else
        Register();
    return true;
}

// 29.
void Leitura::HoldForWeight() {
    // Marks the weight as not yet confirmed for the box now being held.
    form.vconfirmou_peso_transferencia = false;
    // The group box and the panel are switched on with the fields because a Qt widget inside a
    // disabled parent stays disabled. The fields remain enabled while they are filled and are
    // locked further down.
    for (QWidget* w :
         std::initializer_list<QWidget*>{form.GroupBoxPesagem, form.pnlProduto, form.edtNumeroCaixa,
                                         form.edProduto, form.edtTara, form.edPecas, form.edPeso})
        w->setEnabled(true);
    // The window colour as background makes the four fields look locked, while edPeso gets the
    // tooltip colour and stands out as the one waiting for a value.
    const QColor menu = QApplication::palette().color(QPalette::Window);
    for (QWidget* w :
         std::initializer_list<QWidget*>{form.edtNumeroCaixa, form.edProduto, form.edtTara, form.edPecas}) {
        // Works on a copy of the widget's palette, so the roles other than Base keep their
        // colours.
        QPalette cores = w->palette();
        cores.setColor(QPalette::Base, menu);
        w->setPalette(cores);
    }
    QPalette cores = form.edPeso->palette();
    cores.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    form.edPeso->setPalette(cores);
    form.edtNumeroCaixa->setText(numeroCaixa);
    form.edProduto->setText(codigoProduto);
    // The tare shown comes from a new lookup for the product and label count. It is separate from
    // the three tares worked out by Tares, which are kept for the registration below.
    form.edtTara->SetValue(plant::BuscaTaraProduto(codigoProduto, qtdEtiquetas, empresa).tara);
    form.edPecas->SetValue(quantidade);
    // Called directly because setting the text from code does not make the field lose the focus.
    // It must come after setText, as it works on the product now in the field.
    form.edProdutoExit();
    for (QWidget* w :
         std::initializer_list<QWidget*>{form.edtNumeroCaixa, form.edProduto, form.edtTara, form.edPecas})
        w->setEnabled(false);
    form.edPeso->setEnabled(true);
    // Enabled but read-only: the field can hold the focus, yet the operator cannot type a weight
    // into it.
    form.edPeso->setReadOnly(true);
    // The form keeps these copies for the box on hold, since the reading's own members belong to
    // this object. A value added to RegistraCaixa's arguments needs a copy here too. The weight is
    // left out because it is what has to be confirmed.
    form.v_qtdEtiquetasT = qtdEtiquetas;
    form.v_tmh_NumeroCaixaT = digitosCaixa;
    form.v_numero_caixaT = numeroCaixa;
    form.v_sequencial_produtoT = sequencialProduto;
    form.v_quantidadeT = quantidade;
    form.v_tara_totalT = taras[kTaraTotal].valor;
    form.v_tara_embalagemT = taras[kTaraEmbalagem].valor;
    form.v_tara_caixaT = taras[kTaraCaixa].valor;
    form.v_data_producaoT = dataProducao;
    form.v_DestinoRecepcaoT = destino.toDouble();
    // An idioma that was not set, as when no label is printed, becomes 0 here.
    form.v_Id_IdiomaT = idioma.toDouble();
    form.v_ImprimirEtiquetaT = imprime;
    form.v_PalletizarAutomaticoT = paletiza;
    form.edPeso->setFocus(Qt::OtherFocusReason);
}

// 30.
void Leitura::Register() {
    // A box read by the reader needs no weighing, so the weighing group is switched off before it
    // is registered.
    if (forma == kLeitor)
        form.GroupBoxPesagem->setEnabled(false);
    // The total tare comes before the package and box tares, unlike the order in taras. All three
    // are numbers, so a swap would compile and register wrong tares.
    form.RegistraCaixa(qtdEtiquetas, digitosCaixa, numeroCaixa, peso, sequencialProduto, quantidade,
                       taras[kTaraTotal].valor, taras[kTaraEmbalagem].valor, taras[kTaraCaixa].valor,
                       dataProducao, destino, idioma, imprime, paletiza);
    // Copied after the call, so the form shows the result of this registration and not of an
    // earlier one.
    form.retornoFuncaoLDE = form.registro.retornoFuncaoLDE;
}

// 31. The read-boxes counter.
bool Leitura::CountBox() {
    // Reached when no step has refused, so refused labels and empty codes do not raise the count.
    ++form.contador_caixas;
    // Padded with zeros to six places: 42 shows as 000042. A longer number is shown in full.
    form.txtContador->setText(QStringLiteral("%1").arg(form.contador_caixas, 6, 10, QLatin1Char('0')));
    return true;
}

} // namespace plant
