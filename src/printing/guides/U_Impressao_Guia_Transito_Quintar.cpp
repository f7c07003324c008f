/*
 * Prints a transit guide whose observation has lines reserved at the bottom of the item area. One
 * engine does the work, and a record per plant gives it the layouts, widths, columns and date
 * source; Quintar's own record stands at the end. A run looks up the edible flag, picks the layout
 * from it, keeps the first row's values, measures the observation and marks the lots in the
 * database, and only then prints items. What remains of the last page is filled before the closing
 * block. The run object holds the state that these steps share, so their order matters.
 */
#include "printing/guides/U_Impressao_Guia_Transito_Quintar.h"

#include "core/DataBaseAlias.h"
#include "core/Rotinas.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/ProdutosLotes.h"
#include "printing/certificates/U_CertificadoInspecao.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace plant::U_Impressao_Guia_Transito_Quintar {

namespace {

// A line of SQL with the member's program-number comment at %1.
struct LinhaSql {
    const char* Texto;
    // Must be true exactly for the lines that hold %1: a marker in another line would be sent to
    // the database as it stands, and arg on a text without a marker makes Qt log a warning.
    bool ComTag;
};

// A product without a flag counts as 0, and each distinct flag of the order gives one row.
const LinhaSql VerificaProdutos[] = {
    {"SELECT %1DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ", true},
    {"  FROM VORKA_MAT.NOTA_SAIDA NOTA ", false},
    {"     , VORKA_VEN.ITEM_SAIDA_PRODUTO ITEM ", false},
    {"     , VORKA_VEN.PRODUTO PROD", false},
    {" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA", false},
    {"   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO ", false},
    {"   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO", false},
};

// An anonymous block that goes from the order's items through their lots to the entry lots and
// updates these one by one. Entry lots whose SIF code differs from that of the order's company are
// left as they are.
const LinhaSql MarcaLotes[] = {
    {"BEGIN", false},
    {"FOR REG IN (SELECT %1LE.ID_LOTE_ENTRADA", true},
    {"              FROM VORKA_FIS.EMPRESA E,", false},
    {"                   VORKA_VEN.PEDIDO P,", false},
    {"                   VORKA_VEN.ITEM_PEDIDO IP,", false},
    {"                   VORKA_VEN.ITEM_PEDIDO_LOTE IPL,", false},
    {"                   VORKA_PCP.LOTE_ENTRADA LE", false},
    {"             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA", false},
    {"               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO", false},
    {"               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO", false},
    {"               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE", false},
    {"               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF", false},
    {"               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO", false},
    {"               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)", false},
    {" LOOP", false},
    {"   UPDATE %1VORKA_PCP.LOTE_ENTRADA", true},
    {"      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,", false},
    {"          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO", false},
    {"    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;", false},
    {" END LOOP;", false},
    {"END;", false},
};

// The size is deduced from the array, so a line can be added to either table without changing a
// count.
template <size_t Count>
QStringList LinhasSql(const LinhaSql (&Linhas)[Count], const char* Tag) {
    QStringList linhas;
    for (const LinhaSql& linha : Linhas) {
        const QString texto = QString::fromLatin1(linha.Texto);
        linhas << (linha.ComTag ? texto.arg(QString::fromLatin1(Tag)) : texto);
    }
    return linhas;
}

} // namespace

// This function and the next stand outside the unnamed namespace, so the statements can also be
// had without starting a run.
QStringList LinhasVerificaProdutos(const char* Tag) {
    return LinhasSql(VerificaProdutos, Tag);
}

QStringList LinhasMarcaLotes(const char* Tag) {
    return LinhasSql(MarcaLotes, Tag);
}

namespace {

// Reads the row on which the report's cursor stands, so the result of the helpers below depends on
// when they are called.
qint64 ColunaInteira(const TF_CertificadoInspecao& Form, const char* Coluna) {
    return Form.Q_Relatorio.FieldByName(QString::fromLatin1(Coluna)).AsInteger();
}

// The edible flag of the first row's order; without products the message and a silent abort.
int Comestivel(const TF_CertificadoInspecao& Form, const char* Tag) {
    platform::Query consulta(kDataBase);
    consulta.SQL().Assign(LinhasVerificaProdutos(Tag));
    consulta.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .SetAsInteger(ColunaInteira(Form, "SEQUENCIAL_PEDIDO"));
    consulta.Open();
    // The run checks this before it marks lots or prints, so an order without products leaves both
    // undone.
    if (consulta.IsEmpty()) {
        platform::MessageDlg(QString::fromUtf8("Não há produtos para imprimir!"), platform::MsgDlgType::Error,
                             platform::mbOK);
        platform::Abort();
    }
    consulta.First();
    // Any value other than 1 counts as not edible.
    return consulta.FieldByName(QStringLiteral("COMESTIVEL")).AsInteger() == 1 ? 1 : 0;
}

// The lots of the first row's order and product get the document type and number.
void MarcaLotesPedidoProduto(const TF_CertificadoInspecao& Form, const char* Tag, const QString& Tipo) {
    platform::Query consulta(kDataBase);
    consulta.SQL().Assign(LinhasMarcaLotes(Tag));
    consulta.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .SetAsInteger(ColunaInteira(Form, "SEQUENCIAL_PEDIDO"));
    consulta.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
        .SetAsInteger(ColunaInteira(Form, "SEQUENCIAL_PRODUTO"));
    consulta.ParamByName(QStringLiteral("TIPO_DOCUMENTO")).SetAsString(Tipo);
    consulta.ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).SetAsInteger(Form.NumeroDocumento);
    // Executed and not opened, because the block returns no rows.
    consulta.ExecSQL();
}

// The run of one call: the page model, the member's layout and the observation reserve.
struct Guia {
    FixedColumnPage Pagina;
    // Held by reference, so the record must outlive the run.
    const Membro& Unidade;
    // Null until Executa has chosen it. The line arithmetic and the block read through it, so
    // neither may be used earlier.
    const LayoutPagina* Layout = nullptr;
    int Reserva = 0;         // observation lines reserved at the bottom of the item area
    int UltimaLinhaItem = 0; // last item line of a page that reserves them
    int Itens = 0;           // items of the whole run
    QString Observacao;      // what is left to print
    QString CorteInformado;  // the cut text the operator was last told of

    Guia(TF_CertificadoInspecao*& Form, const Membro& U) : Pagina(Form), Unidade(U) {}

    TF_CertificadoInspecao& Form() const { return Pagina.Form(); }
    // For Quintar this is 17 + 14 - 1 = 30.
    int UltimaLinhaArea() const { return Layout->PrimeiraLinha + Layout->LinhasItens - 1; }

    // Memo1 and the certificate observation of the current row, cut to the reserve's lines.
    void MontaObservacao() {
        // The outer trim drops the joining blank when either part is empty. The certificate
        // observation comes from the current row, so a second call after the loop may give another
        // text than the first.
        Observacao = platform::Trim(platform::Trim(TF_CertificadoInspecao::TextoMemo(Form().Memo1)) + u' ' +
                                    Form().Campo(QStringLiteral("OBSERVACAO_CERTIFICADO")));
        const int limite = LinhasReservaMaximo * Unidade.LarguraObservacao;
        if (Observacao.size() <= limite)
            return;
        // Taken before the text is shortened, as the operator must be shown what was lost.
        const QString cortado = Observacao.mid(limite);
        Observacao.truncate(limite);
        // The text can be built twice in a run; the same cut is reported only once.
        if (cortado != CorteInformado) {
            CorteInformado = cortado;
            platform::MessageDlg(
                QString::fromUtf8("A observação passa de %1 linhas e foi cortada. Não foi impresso: %2")
                    .arg(LinhasReservaMaximo)
                    .arg(cortado),
                platform::MsgDlgType::Warning, platform::mbOK);
        }
    }

    // The lines the observation needs, and the last item line that leaves them free.
    void Reserva_() {
        const int largura = Unidade.LarguraObservacao;
        Reserva = static_cast<int>((Observacao.size() + largura - 1) / largura);
        UltimaLinhaItem = UltimaLinhaArea() - Reserva;
    }

    void ImprimeLinhaObservacao() {
        if (!Observacao.isEmpty()) {
            Pagina.Print(Pagina.Linha, Unidade.ColunaObservacao,
                         TF_CertificadoInspecao::RemoveQuebraLinha(
                             platform::Trim(platform::Copy(Observacao, 1, Unidade.LarguraObservacao))));
            platform::Delete(Observacao, 1, Unidade.LarguraObservacao);
        }
        // The line advances even when no text is left. The loops that wait for the end of the area
        // rely on this to finish.
        ++Pagina.Linha;
    }

    void ImprimeBloco(bool Final);
    void Executa();
};

bool TransferenciaMarcada(const FixedColumnPage& P) {
    return P.Form().CheckBox2->isChecked();
}

// One field of the block: when it prints (null: always) and what.
struct CampoGuia {
    // Picks the field's position in the layout, so the order of the table below sets only the
    // order of printing.
    CampoBloco Campo;
    bool (*Quando)(const FixedColumnPage&);
    // The plant's record is passed along for the vehicle field, whose report column differs by
    // plant.
    QString (*Texto)(const FixedColumnPage&, const Membro&);
};

const CampoGuia CamposGuia[] = {
    {Notas, nullptr,
     [](const FixedColumnPage& P, const Membro&) {
         return P.Form().TextoOuCampo(P.Form().edit_notas, QStringLiteral("NOTAS"));
     }},
    {Serie, nullptr, [](const FixedColumnPage& P, const Membro&) { return P.Form().edSerie->text(); }},
    {TotalPeso, nullptr, [](const FixedColumnPage& P, const Membro&) { return P.WeightTotal(); }},
    {TotalQuantidade, nullptr,
     [](const FixedColumnPage& P, const Membro&) { return P.QuantityTotal(QStringLiteral(",0.00"), 10); }},
    {Grau, [](const FixedColumnPage& P) { return P.Form().edGrau1->text() != QStringLiteral("0"); },
     [](const FixedColumnPage& P, const Membro&) { return P.Degrees(); }},
    {PontoEmbarque, nullptr,
     [](const FixedColumnPage& P, const Membro&) {
         return P.Form().ValorDesdobramento(P.Form().edtPontoEmbarque, QStringLiteral("PONTO_EMBARQUE"));
     }},
    {Remetente, nullptr,
     [](const FixedColumnPage& P, const Membro&) {
         // With the box ticked the typed sender is printed even when empty; otherwise it is the
         // one kept at the start of the run. The shipper follows the same rule.
         return TransferenciaMarcada(P) ? P.Form().edtRemetente->text() : P.RemetenteInicial;
     }},
    {Marca, nullptr,
     [](const FixedColumnPage& P, const Membro&) {
         return P.Form().ValorDesdobramento(P.Form().edtMarca, QStringLiteral("MARCA"));
     }},
    {Consignatario, nullptr, [](const FixedColumnPage& P, const Membro&) { return P.Consignee(); }},
    {Origem, nullptr,
     [](const FixedColumnPage& P, const Membro&) {
         const TF_CertificadoInspecao& form = P.Form();
         if (form.CheckBox2->isChecked())
             return form.edtEstabelecimentoOrigem->text();
         // Without a transfer the report's establishment comes first. If that is empty the SIF
         // number stands in for it, the typed one before the report's: a blank edit and a column
         // value of 12 print "SIF - 12".
         const QString origem = form.Campo(QStringLiteral("ESTABELECIMENTO_ORIGEM"));
         if (!origem.isEmpty())
             return origem;
         const QString sif = platform::Trim(form.EdtSIF->text()).isEmpty() ? form.Campo(QStringLiteral("SIF"))
                                                                           : form.EdtSIF->text();
         return QStringLiteral("SIF - ") + sif;
     }},
    {Embarcador, nullptr,
     [](const FixedColumnPage& P, const Membro&) {
         return TransferenciaMarcada(P) ? P.Form().edtEmbarcador->text() : P.EmbarcadorInicial;
     }},
    {Veiculo, nullptr,
     [](const FixedColumnPage& P, const Membro& U) {
         return QStringLiteral("ROD: ") + P.Form().Campo(QString::fromLatin1(U.ColunaVeiculo));
     }},
    {Destino, nullptr, [](const FixedColumnPage& P, const Membro&) { return P.Destination(); }},
    {HoraLacre, &FixedColumnPage::SealTimeSet,
     [](const FixedColumnPage& P, const Membro&) { return P.SealTime(); }},
    {NumeroLacre, nullptr,
     [](const FixedColumnPage& P, const Membro&) { return P.Form().Campo(QStringLiteral("NUMERO_LACRE")); }},
    {Vias, [](const FixedColumnPage& P) { return P.Form().edVias->Value() > 0; },
     [](const FixedColumnPage& P, const Membro&) {
         // At least two digits, so 3 copies print as "03".
         return platform::FormatFloat(QStringLiteral("00"), P.Form().edVias->Value());
     }},
    {Cidade, nullptr,
     [](const FixedColumnPage& P, const Membro&) {
         return AlinhaDireita(P.Form().Q_Empresa.FieldByName(QStringLiteral("CIDADE")).AsString(), 30);
     }},
    {Dia, nullptr,
     [](const FixedColumnPage& P, const Membro&) {
         return platform::FormatDateTime(QStringLiteral("DD"), P.DataEmissao);
     }},
    {Mes, nullptr,
     [](const FixedColumnPage& P, const Membro&) {
         TDataHoraPartes partes;
         DecompoeDataHora(partes, P.DataEmissao);
         return NomeMes(static_cast<std::uint8_t>(partes.Mes));
     }},
    {Ano, nullptr,
     [](const FixedColumnPage& P, const Membro&) {
         return platform::FormatDateTime(QStringLiteral("YYYY"), P.DataEmissao);
     }},
};

// Final is true only for the block that closes the run; those printed at page breaks pass false.
void Guia::ImprimeBloco(bool Final) {
    const bool imprimeDados =
        Form()
            .Q_Verifica_Imprime_Dados.FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO"))
            .AsInteger() == 1;
    for (const CampoGuia& campo : CamposGuia) {
        if (campo.Quando != nullptr && !campo.Quando(Pagina))
            continue;
        const Posicao& posicao = Layout->Bloco[campo.Campo];
        // The year moves only in the closing block, when the company's parameter is 1 and the
        // layout names another column. Quintar's layout has 0 there, so its year stays in place.
        const int coluna = campo.Campo == Ano && Final && imprimeDados && Layout->ColunaAnoFinal != 0
                               ? Layout->ColunaAnoFinal
                               : posicao.Coluna;
        Pagina.Print(posicao.Linha, coluna, campo.Texto(Pagina, Unidade));
    }
}

void Guia::Executa() {
    TF_CertificadoInspecao& form = Form();
    // A plant without page settings keeps whatever the printer component already has.
    if (Unidade.Pagina != nullptr) {
        form.RDprint1->TamanhoQteLinhas = Unidade.Pagina->Linhas;
        form.RDprint1->TamanhoQteColunas = Unidade.Pagina->Colunas;
        form.RDprint1->SetTamanhoQteLPP(Unidade.Pagina->LPP);
        form.RDprint1->SetFonteTamanhoPadrao(Unidade.Pagina->Fonte);
    }
    // The flag must be known first, since it chooses the layout and the layout gives the geometry.
    Pagina.Comestivel = Comestivel(form, Unidade.Tag);
    Layout = Pagina.Comestivel == 1 ? Unidade.Comestivel : Unidade.Incomestivel;
    Pagina.SetGeometry({Layout->PrimeiraLinha, Layout->LinhasItens, Unidade.ColunaBase, 0});
    Pagina.BlocoPagina = [this] { ImprimeBloco(false); };

    Pagina.PrimeiraLinhaRelatorio();
    using Typed = FixedColumnPage::Typed;
    // Consignee, sender and shipper are settled before the loop moves the cursor, and the block of
    // every page uses these values.
    Pagina.ConsignatarioInicial =
        Pagina.TypedOrColumn(form.edit_consignatario, QStringLiteral("CONSIGNATARIO"), Typed::AsTyped);
    Pagina.RemetenteInicial =
        Pagina.TypedOrColumn(form.edit_remetente, QStringLiteral("REMETENTE"), Typed::AsTyped);
    Pagina.EmbarcadorInicial =
        Pagina.TypedOrColumn(form.edit_embarcador, QStringLiteral("EMBARCADOR"), Typed::AsTyped);
    // A plant dated by the report still lets a date set on the form win; DATA_EMISSAO is read only
    // when there is none.
    Pagina.DataEmissao = Unidade.Emissao == OrigemEmissao::Hoje || form.DataEmissao() > 0
                             ? Pagina.IssueDate()
                             : form.Q_Relatorio.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    MontaObservacao();
    // Must follow the text, whose length it measures, and the choice of layout, whose last line it
    // counts back from.
    Reserva_();

    // Has to run before the loop, because the order and product are read from the current row.
    MarcaLotesPedidoProduto(form, Unidade.Tag, TipoDocumento(form));

    const int primeira = Layout->PrimeiraLinha;
    const int linhas = Layout->LinhasItens;
    while (!form.Q_Relatorio.Eof()) {
        ++Itens;
        // Breaks only when another item is waiting, so a page that is just full is not followed by
        // an empty one. With 14 lines and 2 reserved, 12 items and the observation fill page one,
        // and item 13 finds 13 + 2 > 14 and the area full.
        if (Itens + Reserva > linhas && Pagina.Linha - primeira == linhas)
            Pagina.QuebraPagina();
        Pagina.ImprimeItem(Layout->Colunas);
        form.Q_Relatorio.Next();
        ++Pagina.Linha;
        form.VerificaDiversos();
        // Itens counts the whole run, so this happens at most once, on the first page; later pages
        // may use all their lines for items.
        if (!Observacao.isEmpty() && Itens == linhas - Reserva) {
            while (Pagina.Linha <= UltimaLinhaArea())
                ImprimeLinhaObservacao();
        }
    }

    // A run that went past that item used up its text on the first page, so it is built again for
    // the last page. If the run ended on that very item, the page is already full and nothing more
    // is due.
    if (Itens != linhas - Reserva) {
        MontaObservacao();
        // A text that reserved no line at the start gets its lines now: without them the fill
        // lines would take every line of every new page and the text would never print.
        if (Reserva == 0)
            Reserva_();
    }

    while (!Observacao.isEmpty() || Pagina.Linha - primeira < linhas) {
        if (Pagina.Linha - primeira >= linhas) {
            // Reached when items filled the page but text is left. With 2 reserved lines, 26 items
            // take 12 lines of page one and all 14 of page two, so the observation goes to the
            // foot of a third page.
            Pagina.QuebraPagina();
        } else if (Pagina.Linha <= UltimaLinhaItem) {
            Pagina.Print(Pagina.Linha, Unidade.ColunaObservacao,
                         ReplicaCaracter(u'x', Unidade.LarguraObservacao));
            ++Pagina.Linha;
        } else {
            ImprimeLinhaObservacao();
        }
    }
    ImprimeBloco(true);
}

// Quintar: one page layout; base columns shifted by -7.
const LayoutPagina Quintar{
    17,
    14,
    {8, 75, 93, 115, 10},
    {{{33, 25}, {33, 48}, {33, 75}, {33, 93}, {33, 122}, {36, 29}, {36, 90}, {38, 29}, {38, 90}, {40, 39},
      {40, 90}, {42, 32}, {42, 90}, {44, 49}, {44, 90},  {46, 88}, {49, 40}, {49, 80}, {49, 90}, {49, 130}}},
    0,
};

const ConfiguracaoPagina PaginaQuintar{48, 136, 1, 3};

// Both layout pointers lead to the same record, so the edible flag does not change the positions
// here; its query still stops a run without products.
const Membro MembroQuintar{
    &Quintar, &Quintar, 131, 8, -7, &PaginaQuintar, OrigemEmissao::ColunaRelatorio, "PLACAS", "",
};

} // namespace

void ImprimeGuiaReserva(TF_CertificadoInspecao*& Form, const Membro& Unidade) {
    // A new object for each call, so no counter, leftover text or reported cut carries over to the
    // next guide.
    Guia guia(Form, Unidade);
    guia.Executa();
}

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    ImprimeGuiaReserva(Form, MembroQuintar);
}

} // namespace plant::U_Impressao_Guia_Transito_Quintar
