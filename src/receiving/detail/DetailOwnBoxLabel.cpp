// The receiving detail's own box labels: a pallet label or one box label read into DadosEntrada,
// checked and valued, then handed to the box registration (or held for a weight confirmation).
#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "devices/ParametroCodigoBarras.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumEdit.h"
#include "receiving/box/DocumentoCaixa.h"
#include "receiving/box/EtiquetaCaixa.h"
#include "receiving/box/PesagemProduto.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/detail/U_Recepcao_Produto_Sequencia.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

namespace plant {

namespace {

// The entry forms by the index of rgFormaEntrada.
enum FormaEntradaIndice { kLeitor = 0, kBalanca = 1, kManual = 2, kPesoPadrao = 3, kArquivo = 4 };

// Font sizes of the reading's messages.
enum TamanhoMensagem {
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
    kFonteIdioma = 23,
};

QString Aspas(const char* texto) {
    return QStringLiteral("\"") + QString::fromUtf8(texto) + QStringLiteral("\"");
}

const QString kMovimentacaoManual = QStringLiteral(
    "Atenção! Produto informado está parametrizado como movimentação manual, verifique o cadastro do "
    "Produto.");

// A tare of an unrecorded box: the code's field divided by 10 to the power of the decimals when
// the layout places it, else the form's value.
double TaraCodigo(platform::Query& layout, const QString& codigo, const char* coluna, int decimais,
                  double padrao, bool& doCodigo) {
    const CampoLayout campo = LeCampoLayout(layout, codigo.length(), QString::fromLatin1(coluna));
    doCodigo = campo.posicao > 0 && campo.digitos > 0;
    return doCodigo ? PesoCodigo(TrechoCodigo(codigo, campo.posicao, campo.digitos), decimais) : padrao;
}

} // namespace

bool TF_Recepcao_Produto_Detalhe::controleFocavel(const QWidget* controle) const {
    return controle && controle->isVisibleTo(this) && controle->isEnabled();
}

bool TF_Recepcao_Produto_Detalhe::recusaLeitura(const QString& mensagem, int tamanhoFonte,
                                                bool mantemCodigo) {
    ExibeMensagemPadrao(mensagem, tamanhoFonte, false);
    if (!mantemCodigo)
        DadosEntrada.clear();
    return false;
}

bool TF_Recepcao_Produto_Detalhe::askTracedPiece() {
    TF_Recepcao_Produto_Sequencia& dialogo = *F_Recepcao_Produto_Sequencia;
    if (dialogo.ShowModal() != platform::mrOk)
        return false;
    pecaRastreada.sequencia = dialogo.Edit_Sequencia->text().trimmed().toInt();
    pecaRastreada.banda = dialogo.Edit_Banda->text().trimmed().toInt();
    pecaRastreada.dataAbate = platform::FromQDate(dialogo.cxDataAbate->date());
    pecaRastreada.textoData = dialogo.cxDataAbate->text();
    return true;
}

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
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencial_produto);
    q.Open();
}

bool TF_Recepcao_Produto_Detalhe::PaletizaAutomatico(double sequencial_produto) {
    platform::Query& q = *Q_LinhaProduto;
    if (!q.Active() || q.IsEmpty() ||
        q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat() != sequencial_produto)
        AbreLinhaProduto(sequencial_produto);
    return parametroLista("PALLETIZA_AUTOMATICO_RECEPCAO").toInt() == 1 &&
           !parametroLista("ID_PALLET_RECEPCAO_PRODUTO").toString().trimmed().isEmpty() && !q.IsEmpty() &&
           q.FieldByName(QStringLiteral("VALIDA_PALLETIZACAO_EXPEDICAO")).AsInteger() == 1;
}

QVariant TF_Recepcao_Produto_Detalhe::almoxarifadoRecepcao(const QString& codigo_produto) {
    const QVariant empresa = ListCompany(lista_);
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
    if (!editando())
        cabecalho().Edit();
    campo(QStringLiteral("Código Almoxarifado")).SetValue(almoxarifado);
    dbAlmoxarifadoExit();
    return almoxarifado;
}

QVariant TF_Recepcao_Produto_Detalhe::destinoRecepcao() {
    return BuscaValor(QStringLiteral("VORKA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT"),
                      QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO"), QStringLiteral("CODIGO_DESTINO"),
                      permite_enderecar_camara == 1 ? QStringLiteral("ID_CAMARA IS NOT NULL")
                                                    : QStringLiteral("ID_CAMARA IS NULL"),
                      campo(QStringLiteral("CODIGO_DESTINO")).Value());
}

bool TF_Recepcao_Produto_Detalhe::idiomaEtiqueta(QVariant& idioma) {
    QString mensagem;
    try {
        idioma = BuscaValor(QStringLiteral("VORKA_PCP.IDIOMA"), QStringLiteral("ID_IDIOMA"),
                            QStringLiteral("ID_IDIOMA"), QString(), platform::StrToFloat(edtIdioma->text()));
        if (idioma.isNull() || idioma.toString().isEmpty())
            mensagem = QStringLiteral("Idioma da Etiqueta a ser Impressa não localizado!");
    } catch (const platform::EAbort&) {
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

bool TF_Recepcao_Produto_Detalhe::LeituraEtiquetaCaixa() {
    const QString tipoLista = lista_ ? lista_->SelectedType() : tipoRecepcao();
    if (!DadosEntrada.startsWith(QLatin1Char('P')) ||
        (tipoLista != QLatin1String("E") && tipoLista != QLatin1String("C")))
        return ProcessaEtiquetaCaixa();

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
    for (caixas.First(); !caixas.Eof(); caixas.Next())
        if (caixas.FieldByName(QStringLiteral("id_item_recepcao_produto")).IsNull())
            pendentes << caixas.FieldByName(QStringLiteral("numero_caixa")).AsString();
    bool resultado = false;
    for (const QString& numero : pendentes) {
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
    retornoFuncaoLDE = false;
    registro.retornoFuncaoLDE = false;
    const ReceivingList* lista = lista_;

    // 1. Obligations of the screen.
    if (controleFocavel(cxDataValidade) && cxDataValidade->date() == cxDataValidade->minimumDate() &&
        parametroLista("OBRIGA_DATA_VALIDADE_RECEPCAO").toInt() == 1) {
        cxDataValidade->setFocus(Qt::OtherFocusReason);
        return recusaLeitura(QStringLiteral("Atenção! Informe a Data de Validade!"), kFonteObrigacao, true);
    }
    if (EdtNumeroLote->isVisibleTo(this) && EdtNumeroLote->text().trimmed().isEmpty() &&
        parametroLista("OBRIGA_NUMERO_LOTE_RECEPCAO").toInt() == 1) {
        EdtNumeroLote->setFocus(Qt::OtherFocusReason);
        return recusaLeitura(QStringLiteral("Atenção! Informe o Número do Lote!"), kFonteObrigacao, true);
    }
    // 2, 3. The receiving must be open and not a triangular export.
    if (!campo(QStringLiteral("Data Encerramento")).IsNull())
        return recusaLeitura(QStringLiteral("Recepção encerrada!\rImpossível adicionar algum item."),
                             kFonteEncerrada, true);
    const QString tipo = tipoRecepcao();
    if (tipo == QLatin1String("X"))
        return recusaLeitura(
            QStringLiteral("No tipo de recepção ") + Aspas("Exportação") +
                QStringLiteral(" não é possível adicionar algum item.\rInforme o Pedido e "
                               "Grave para recepcionar as etiquetas do pedido automaticamente."),
            kFonteExportacao, true);
    // 4, 5. A header being edited is saved first; an empty code does nothing more.
    if (editando()) {
        Grava();
        cabecalho().Edit();
    }
    if (DadosEntrada.isEmpty())
        return false;

    // 6. The box number.
    const QString codigo = DadosEntrada.trimmed();
    const int tamanho = DadosEntrada.length();
    platform::Query& layout = *Q_ParametoCodigoBarras;
    if (layout.Text().trimmed().isEmpty())
        PreparaParametroCodigoBarras(layout);
    QString numeroCaixa;
    int digitosCaixa = 0;
    try {
        const CampoLayout campoCaixa = LeCampoLayout(layout, tamanho, QStringLiteral("NUMERO_CAIXA"));
        digitosCaixa = campoCaixa.digitos;
        const CampoLayout fabrica = LeCampoLayout(layout, tamanho, QStringLiteral("CODIGO_FABRICA"));
        const int tomar = fabrica.existe && !PrefixoEmpresaEtiqueta.isEmpty()
                              ? campoCaixa.digitos + fabrica.digitos
                              : campoCaixa.digitos;
        numeroCaixa = TrechoCodigo(codigo, campoCaixa.posicao, tomar);
        if (numeroCaixa.length() != tomar)
            return recusaLeitura(QStringLiteral("Número da caixa (") + numeroCaixa +
                                     QStringLiteral(") inválido!") + QStringLiteral("\r") +
                                     QStringLiteral("Código de Barras de ") + QString::number(tamanho) +
                                     QStringLiteral(" posições exige caixa com ") + QString::number(tomar) +
                                     QStringLiteral(" dígitos."),
                                 kFonteNumeroCaixa, true);
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception&) {
        return recusaLeitura(QStringLiteral("Problemas ao pegar o número da caixa do Código de barras de ") +
                                 QString::number(tamanho) + QStringLiteral(" posições!"),
                             kFonteErroNumeroCaixa);
    }

    // 7. The box's record and the document check.
    platform::Query& caixa = *Q_LocalizaCaixa;
    if (caixa.Text().trimmed().isEmpty())
        PreparaLocalizaCaixa(caixa);
    const QVariant empresa = ListCompany(lista);
    LocalizaCaixa(caixa, numeroCaixa, empresa, tipo == QLatin1String("E"));
    DocumentoRecepcao documento;
    documento.idRecepcao = campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat();
    documento.tipoRecepcao = tipo;
    documento.tipoDocumento = campo(QStringLiteral("TIPO_DOCUMENTO")).AsString();
    documento.numeroRomaneio = campo(QStringLiteral("NUMERO_ROMANEIO")).Value();
    documento.sequencialPedido = campo(QStringLiteral("SEQUENCIAL_PEDIDO_EXPORTACAO")).Value();
    documento.numeroNotaEntrada = campo(QStringLiteral("Número Nota Entrada")).AsString();
    documento.codigoPaisEmpresa = lista ? lista->CompanyCountry() : QVariant();
    documento.numeroCaixaDigitado = edtNumeroCaixa->text();
    // The index rgFormaEntrada shows for the header's entry form.
    const int forma = static_cast<int>(QStringLiteral("LBMPA").indexOf(formaEntrada()));
    if (!plant::ValidaCaixaDocumento(forma, numeroCaixa, documento))
        return false;

    const bool conhecida = !caixa.IsEmpty();
    QString codigoProduto;
    double sequencialProduto = 0;
    QString tipoClassificacao;
    if (!conhecida) {
        // 8. Unrecorded box: the product of the code's EAN.
        const CampoLayout campoEan = LeCampoLayout(layout, tamanho, QStringLiteral("EAN13"));
        const QString ean = TrechoCodigo(codigo, campoEan.posicao, campoEan.digitos);
        double produtoDigitado = 0;
        if (controleFocavel(edProduto) && edProduto->Value() > 0) {
            const std::vector<PartePesagem> partes = PartesPesagem(
                BuscaValor(QStringLiteral("VORKA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                           QStringLiteral("CODIGO_PRODUTO"), QString(), edProduto->Value())
                    .toDouble(),
                tipo);
            if (partes.size() == 1 && partes.front().produtoComposto == 0)
                produtoDigitado = edProduto->Value();
        }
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
            return recusaLeitura(naoCadastrado, kFonteEan);
        }
        if (produto.situacao == ProdutoEan::Ambiguo)
            return recusaLeitura(
                QStringLiteral("Código EAN ") + ean +
                    QStringLiteral(" pertence a mais de um produto!\rInforme o produto antes de "
                                   "ler a etiqueta."),
                kFonteEan);
        if (produto.situacao == ProdutoEan::NaoEncontrado)
            return recusaLeitura(naoCadastrado, kFonteEan);
        if (produto.movimentacaoProducao == QLatin1String("M"))
            return recusaLeitura(kMovimentacaoManual, kFonteEan);
        codigoProduto = produto.codigoProduto;
        sequencialProduto = produto.sequencialProduto;
        tipoClassificacao = produto.tipoClassificacao;
    } else {
        // 9, 10. Known box: its product, and whether it may be received.
        codigoProduto = caixa.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
        sequencialProduto = caixa.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
        tipoClassificacao = caixa.FieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).AsString();
        if (caixa.FieldByName(QStringLiteral("MOVIMENTACAO_PRODUCAO")).AsString() == QLatin1String("M"))
            return recusaLeitura(kMovimentacaoManual, kFonteEan);
        if (caixa.FieldByName(QStringLiteral("CANCELADO")).AsInteger() == 1)
            return recusaLeitura(
                QStringLiteral("Esta caixa está cancelada. Não será possível recepcioná-la!"),
                kFonteCancelada);
        if (tipo == QLatin1String("E") || tipo == QLatin1String("C")) {
            const auto contador = [&caixa](const char* nome) {
                return caixa.FieldByName(QString::fromLatin1(nome)).AsFloat();
            };
            if (contador("RECEBIDO") != 0)
                return recusaLeitura(QStringLiteral("Este produto já foi recebido!"), kFonteRecebido);
            const double itemLote = contador("TEM_ITEM_LOTE");
            if (tipo == QLatin1String("C") && itemLote != 0) {
                if (contador("EXPEDIDO") == 0 || itemLote < contador("TEM_RECEPCAO"))
                    return recusaLeitura(
                        QStringLiteral("Tipo Recepção inválido! Este produto não foi expedido!"),
                        kFonteTipoInvalido);
                return recusaLeitura(
                    QStringLiteral("Tipo Recepção inválido! Este produto já foi expedido ou já "
                                   "foi recepcionado!"),
                    kFonteTipoInvalido);
            }
        }
    }

    // 12. The storage.
    try {
        if (almoxarifadoRecepcao(codigoProduto).isNull())
            return recusaLeitura(QStringLiteral("Almoxarifado não encontrado ou inativo!"),
                                 kFonteAlmoxarifado);
    } catch (const platform::EAbort&) {
        return recusaLeitura(QStringLiteral("Almoxarifado não encontrado ou inativo!"), kFonteAlmoxarifado);
    } catch (const std::exception&) {
        return recusaLeitura(QStringLiteral("Almoxarifado não encontrado ou inativo!"), kFonteAlmoxarifado);
    }

    // 13. Decimals of the code's weights.
    int decimais = 3;
    try {
        decimais = DecimaisCodigo(codigo, LeCampoLayout(layout, tamanho, QStringLiteral("NUMERO_DECIMAIS")));
    } catch (const std::exception&) {
        return recusaLeitura(QStringLiteral("Problema ao Obter os ") + Aspas("Decimais") +
                                 QStringLiteral(" dos pesos !"),
                             kFonteDecimais);
    }

    // 14. Net weight.
    double peso = 0;
    try {
        if (conhecida) {
            peso = caixa.FieldByName(QStringLiteral("PESO")).AsFloat();
        } else {
            const CampoLayout campoPeso = LeCampoLayout(layout, tamanho, QStringLiteral("PESO_LIQUIDO"));
            double digitos = 0;
            if (platform::TryStrToFloat(TrechoCodigo(codigo, campoPeso.posicao, campoPeso.digitos), digitos))
                peso = PesoCodigo(TrechoCodigo(codigo, campoPeso.posicao, campoPeso.digitos), decimais);
        }
    } catch (const std::exception&) {
        if (peso != 0)
            return recusaLeitura(QStringLiteral("Peso do produto(") +
                                     platform::FormatFloat(QStringLiteral("0.000"), peso) +
                                     QStringLiteral(") inválido !"),
                                 kFontePesoInvalido);
    }
    // A negative weight (a code or a record gone wrong) is refused here like a zero one.
    if (!(peso > 0))
        return recusaLeitura(QStringLiteral("Peso do produto deve ser maior que zero!"), kFontePeso);

    // 15, 16. Pieces and the hook rack.
    double quantidade = 1;
    try {
        if (conhecida) {
            quantidade = caixa.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        } else {
            const CampoLayout campoQtd = LeCampoLayout(layout, tamanho, QStringLiteral("QUANTIDADE"));
            if (campoQtd.posicao > 0 && campoQtd.digitos > 0)
                quantidade = platform::StrToFloat(TrechoCodigo(codigo, campoQtd.posicao, campoQtd.digitos));
        }
    } catch (const std::exception&) {
    }
    if (quantidade <= 0)
        quantidade = 1;
    int qtdEtiquetas = 1;
    if (cbGancheira->isChecked()) {
        qtdEtiquetas = SpinGancheira->value();
        quantidade = 1;
    }

    // 17. Pieces typed on the screen.
    if (forma == kManual || forma == kPesoPadrao || (forma == kBalanca && edPecas->isVisibleTo(this))) {
        try {
            if (edPecas->Value() <= 0)
                return recusaLeitura(
                    QStringLiteral("O valor informado no campo Peças deve ser maior que zero!"), kFontePecas);
            quantidade = edPecas->Value();
        } catch (const platform::EAbort&) {
            throw;
        } catch (const std::exception&) {
            return recusaLeitura(QStringLiteral("Problemas com o valor informado no campo ") +
                                     Aspas("Peças") + QStringLiteral(" !"),
                                 kFontePecas);
        }
    }

    // 18. The tare routines refresh the form's tare values.
    if (tipo == QLatin1String("A") || tipo == QLatin1String("C") || tipo == QLatin1String("E") ||
        tipo == QLatin1String("X")) {
        const TaraProduto tara = plant::BuscaTaraProduto(codigoProduto, qtdEtiquetas, empresa);
        p_pesoCarretilha = tara.p_pesoCarretilha;
        p_pesoGancheira = tara.p_pesoGancheira;
        p_tara_embalagem = tara.p_tara_embalagem;
        p_tara_caixa = tara.p_tara_caixa;
        p_tara_total_und = tara.p_tara_total_und;
    } else if (tipo == QLatin1String("R")) {
        const TaraProduto tara = plant::BuscaTaraCarretilha(empresa);
        p_pesoCarretilha = tara.p_pesoCarretilha;
    }

    // 19, 20, 21. Package, box and total tares.
    struct Tara {
        const char* coluna;
        const char* nome;
        double padrao;
        double valor = 0;
    };
    Tara taras[] = {{"TARA_EMBALAGEM", "Tara Embalagem", p_tara_embalagem},
                    {"TARA_CAIXA", "Tara Caixa", p_tara_caixa},
                    {"TARA_TOTAL", "Tara Total", p_tara_total_und}};
    for (Tara& t : taras) {
        try {
            if (conhecida) {
                t.valor = caixa.FieldByName(QString::fromLatin1(t.coluna)).AsFloat();
            } else {
                bool doCodigo = false;
                t.valor = TaraCodigo(layout, codigo, t.coluna, decimais, t.padrao, doCodigo);
                if (!doCodigo && QLatin1String(t.coluna) == QLatin1String("TARA_TOTAL") &&
                    edtTara->Value() != 0)
                    t.valor = edtTara->Value() / qtdEtiquetas;
            }
        } catch (const platform::EAbort&) {
            throw;
        } catch (const std::exception&) {
            return recusaLeitura(
                QStringLiteral("Problemas ao obter a ") + Aspas(t.nome) + QStringLiteral(" !"), kFonteTara);
        }
    }
    if (conhecida)
        v_id_linha_producao = caixa.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsFloat();

    // 22. Production date.
    platform::TDateTime dataProducao = 0;
    try {
        if (tipo == QLatin1String("R")) {
            dataProducao = DataHoraServidor();
        } else if (conhecida) {
            dataProducao = caixa.FieldByName(QStringLiteral("DATA_PRODUCAO")).AsFloat();
        } else {
            const CampoLayout campoData = LeCampoLayout(layout, tamanho, QStringLiteral("DATA_PRODUCAO"));
            dataProducao = campoData.posicao != 0
                               ? DataProducaoCodigo(TrechoCodigo(codigo, campoData.posicao, 6))
                               : DataHoraServidor();
        }
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception&) {
        return recusaLeitura(QStringLiteral("Data inválida!"), kFonteData);
    }

    // 23. Slaughter date.
    if (tipo != QLatin1String("R")) {
        if (conhecida)
            data_abate = caixa.FieldByName(QStringLiteral("DATA_ABATE")).AsFloat();
        else
            data_abate = cxDataAbate->date() == cxDataAbate->minimumDate()
                             ? 0
                             : double(platform::FromQDateTime(QDateTime(cxDataAbate->date(), QTime(0, 0))));
    }

    // 24. Destination.
    const QVariant destino = destinoRecepcao();
    if (destino.isNull())
        return recusaLeitura(QStringLiteral("Destino da Recepção inválido!"), kFonteDestino);

    // 25. Traced pieces.
    if (tipo == QLatin1String("R")) {
        if (!askTracedPiece()) {
            edProduto->setFocus(Qt::OtherFocusReason);
            return false;
        }
        const PecaRastreada& peca = pecaRastreada;
        const double idRecepcao = campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat();
        platform::Query mapa(kDataBase);
        mapa.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ r.id_recepcao_item_rastreado
  FROM vorka_pcp.recepcao_item_rastreado r
 WHERE r.id_recepcao_produto = :id_recepcao_produto
   AND r.sequencia_abate = :sequencia_abate AND r.banda = :banda
   AND r.sequencial_produto = :sequencial_produto
   AND TRUNC(r.data_abate) = :data_abate)"));
        mapa.ParamByName(QStringLiteral("id_recepcao_produto")).SetAsFloat(idRecepcao);
        mapa.ParamByName(QStringLiteral("sequencia_abate")).SetAsInteger(peca.sequencia);
        mapa.ParamByName(QStringLiteral("banda")).SetAsString(QString::number(peca.banda));
        mapa.ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(sequencialProduto);
        mapa.ParamByName(QStringLiteral("data_abate")).SetAsDateTime(platform::DateOf(peca.dataAbate));
        mapa.Open();
        const QString sb =
            QString::number(peca.sequencia) + QStringLiteral("-") + QString::number(peca.banda);
        if (mapa.IsEmpty()) {
            edtCodBar->setFocus(Qt::OtherFocusReason);
            return recusaLeitura(
                QStringLiteral("Sequencia ") + QString::number(peca.sequencia) + QStringLiteral(" - ") +
                    QString::number(peca.banda) + QStringLiteral(" - ") + peca.textoData +
                    QStringLiteral(" da peça não foi encontrada no mapa de rastreabilidade!"),
                kFonteRastreio, true);
        }
        registro.RastrSequencia = RastrSequencia = peca.sequencia;
        registro.RastrBanda = RastrBanda = peca.banda;
        registro.RastrID = RastrID = mapa.Fields(0).AsFloat();
        data_abate = peca.dataAbate;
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
        recebidas.ParamByName(QStringLiteral("id_recepcao_produto")).SetAsFloat(idRecepcao);
        recebidas.ParamByName(QStringLiteral("sequencia")).SetAsInteger(peca.sequencia);
        recebidas.ParamByName(QStringLiteral("banda")).SetAsString(QString::number(peca.banda));
        recebidas.ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(sequencialProduto);
        recebidas.ParamByName(QStringLiteral("data_abate")).SetAsDateTime(platform::DateOf(peca.dataAbate));
        recebidas.Open();
        if (!recebidas.IsEmpty() && recebidas.FieldByName(QStringLiteral("qtde")).AsFloat() > 0) {
            const platform::Field& data = recebidas.FieldByName(QStringLiteral("data_abate"));
            edtCodBar->setFocus(Qt::OtherFocusReason);
            if (!data.IsNull() && platform::DateOf(data.AsFloat()) != platform::DateOf(peca.dataAbate))
                return recusaLeitura(QStringLiteral("A peça com a sequencia ") + sb +
                                         QStringLiteral(" não encontrada na data de abate ") +
                                         platform::DateToStr(peca.dataAbate) + QStringLiteral("!"),
                                     kFonteRastreio, true);
            return recusaLeitura(QStringLiteral("A peça sequencia ") + sb + QStringLiteral("-") +
                                     peca.textoData + QStringLiteral(" já foi recepcionada! !"),
                                 kFonteRastreio, true);
        }
    }

    // 26, 27, 28. Line, palletising, label, language and inspection number.
    AbreLinhaProduto(sequencialProduto);
    const bool paletiza = PaletizaAutomatico(sequencialProduto);
    const bool imprime = DefineLayoutEtiqueta(sequencialProduto,
                                              campo(QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO")).AsFloat());
    vIdLayoutEtiqueta = registro.vIdLayoutEtiqueta;
    QVariant idioma;
    if (imprime && !idiomaEtiqueta(idioma))
        return false;
    if (!sifInformado())
        return false;

    const double taraEmbalagem = taras[0].valor;
    const double taraCaixa = taras[1].valor;
    const double taraTotal = taras[2].valor;
    registro.data_abate = data_abate;
    registro.v_id_linha_producao = v_id_linha_producao;

    // 29. A transfer box whose weight must be confirmed is held for the weighing.
    if (tipo == QLatin1String("E") && forma == kLeitor &&
        parametroLista("CONFIRMAR_PESO_TRANSFERENCIA").toInt() == 1 && conhecida &&
        tipoClassificacao == QLatin1String("CCO")) {
        vconfirmou_peso_transferencia = false;
        for (QWidget* w : std::initializer_list<QWidget*>{GroupBoxPesagem, pnlProduto, edtNumeroCaixa,
                                                          edProduto, edtTara, edPecas, edPeso})
            w->setEnabled(true);
        const QColor menu = QApplication::palette().color(QPalette::Window);
        for (QWidget* w : std::initializer_list<QWidget*>{edtNumeroCaixa, edProduto, edtTara, edPecas}) {
            QPalette cores = w->palette();
            cores.setColor(QPalette::Base, menu);
            w->setPalette(cores);
        }
        QPalette cores = edPeso->palette();
        cores.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
        edPeso->setPalette(cores);
        edtNumeroCaixa->setText(numeroCaixa);
        edProduto->setText(codigoProduto);
        edtTara->SetValue(plant::BuscaTaraProduto(codigoProduto, qtdEtiquetas, empresa).tara);
        edPecas->SetValue(quantidade);
        edProdutoExit();
        for (QWidget* w : std::initializer_list<QWidget*>{edtNumeroCaixa, edProduto, edtTara, edPecas})
            w->setEnabled(false);
        edPeso->setEnabled(true);
        edPeso->setReadOnly(true);
        v_qtdEtiquetasT = qtdEtiquetas;
        v_tmh_NumeroCaixaT = digitosCaixa;
        v_numero_caixaT = numeroCaixa;
        v_sequencial_produtoT = sequencialProduto;
        v_quantidadeT = quantidade;
        v_tara_totalT = taraTotal;
        v_tara_embalagemT = taraEmbalagem;
        v_tara_caixaT = taraCaixa;
        v_data_producaoT = dataProducao;
        v_DestinoRecepcaoT = destino.toDouble();
        v_Id_IdiomaT = idioma.toDouble();
        v_ImprimirEtiquetaT = imprime;
        v_PalletizarAutomaticoT = paletiza;
        edPeso->setFocus(Qt::OtherFocusReason);
    } else {
        // 30. The box is registered.
        if (forma == kLeitor)
            GroupBoxPesagem->setEnabled(false);
        RegistraCaixa(qtdEtiquetas, digitosCaixa, numeroCaixa, peso, sequencialProduto, quantidade, taraTotal,
                      taraEmbalagem, taraCaixa, dataProducao, destino, idioma, imprime, paletiza);
        retornoFuncaoLDE = registro.retornoFuncaoLDE;
    }

    // 31. The read-boxes counter.
    ++contador_caixas;
    txtContador->setText(QStringLiteral("%1").arg(contador_caixas, 6, 10, QLatin1Char('0')));
    return retornoFuncaoLDE;
}

} // namespace plant
