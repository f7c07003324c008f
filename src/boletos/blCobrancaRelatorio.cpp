/*
 * Turns a collection into a readable text report, one list entry per line. GerarRelatorio writes
 * the heading and then hands each title, in list order, to linhasTitulo, which appends to the same
 * list. The helper LinhasTitulo keeps a reference to that list and drops lines that have nothing
 * to show, while linhasPessoa serves both the beneficiary and the payer. Enum values become words
 * through the tables at the top. The collection is only read, so two calls differ only when its
 * data or the formats in force have changed.
 */
#include "boletos/blCobranca.h"
#include "boletos/blCobrancaRotinas.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"

#include <iterator>

namespace plant::boletos {

namespace {

// The labels of the report end in blanks so that every value starts in the same column.

// The occurrence of a title; one not in the table is not identified.
struct TextoOcorrencia {
    TTipoOcorrencia ocorrencia;
    // UTF-8 bytes, so the accents survive only if the text is read with fromUtf8, as textoDe does.
    const char* texto;
};

// textoDe searches by value, so the order of the rows is free as long as no occurrence appears
// twice; with a duplicate the upper row would win. A new occurrence without a row is still
// reported, with the text of kOcorrenciaNaoIdentificada.
const TextoOcorrencia kOcorrencias[] = {
    {toRemessaRegistrar, "Registrar o título no banco"},
    {toRemessaBaixar, "Baixar o título no banco"},
    {toRemessaDebitarEmConta, "Debitar em conta"},
    {toRemessaConcederAbatimento, "Conceder abatimento"},
    {toRemessaCancelarAbatimento, "Cancelar abatimento"},
    {toRemessaConcederDesconto, "Conceder desconto"},
    {toRemessaCancelarDesconto, "Cancelar desconto"},
    {toRemessaAlterarVencimento, "Alterar vencimento"},
    {toRemessaProtestar, "Protestar o título"},
    {toRemessaCancelarInstrucaoProtesto, "Cancelar instrução de protesto"},
    {toRemessaDispensarJuros, "Dispensar juros"},
    {toRemessaAlterarNomeEnderecoSacado, "Alterar nome e endereço do sacado"},
    {toRemessaOutrasOcorrencias, "Outras ocorrências de remessa"},
    {toRetornoRegistroConfirmado, "Registro do título foi confirmado"},
    {toRetornoRegistroRecusado, "Registro do título foi recusado"},
    {toRetornoComandoRecusado, "Comando recusado"},
    {toRetornoLiquidado, "O título foi liquidado"},
    {toRetornoBaixado, "O título foi baixado"},
    {toRetornoRecebimentoInstrucaoBaixar, "Recebimento de instrução para baixar título"},
    {toRetornoBaixaOuLiquidacaoEstornada, "Baixa / liquidação estornada"},
    {toRetornoTituloEmSer, "Título em ser"},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, "Recebimento de instrução para conceder abatimento"},
    {toRetornoAbatimentoConcedido, "Abatimento concedido"},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, "Recebimento de instrução para cancelar abatimento"},
    {toRetornoAbatimentoCancelado, "Abatimento cancelado"},
    {toRetornoRecebimentoInstrucaoConcederDesconto, "Recebimento de instrução para conceder desconto"},
    {toRetornoDescontoConcedido, "Desconto concedido"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, "Recebimento de instrução para cancelar desconto"},
    {toRetornoDescontoCancelado, "Desconto cancelado"},
    {toRetornoRecebimentoInstrucaoAlterarDados, "Recebimento de instrução para alterar dados"},
    {toRetornoDadosAlterados, "Dados alterados"},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, "Recebimento de instrução para alterar vencimento"},
    {toRetornoVencimentoAlterado, "Vencimento alterado"},
    {toRetornoRecebimentoInstrucaoProtestar, "Recebimento de instrução para protestar título"},
    {toRetornoProtestado, "Título protestado"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, "Recebimento de instrução para sustar protesto"},
    {toRetornoProtestoSustado, "Protesto sustado"},
    {toRetornoDebitoEmConta, "Debitado em conta"},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, "Recebimento de instrução para alterar nome do sacado"},
    {toRetornoNomeSacadoAlterado, "Nome do sacado alterado"},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
     "Recebimento instrução para alterar endereço do sacado"},
    {toRetornoEnderecoSacadoAlterado, "Endereço do sacado alterado"},
    {toRetornoEncaminhadoACartorio, "Título encaminhado para cartório"},
    {toRetornoRetiradoDeCartorio, "Título retirado do cartório"},
    {toRetornoRecebimentoInstrucaoDispensarJuros, "Recebimento de instrucão para dispensar juros"},
    {toRetornoJurosDispensados, "Juros dispensados"},
    {toRetornoManutencaoTituloVencido, "Manutenção de título vencido"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
     "Recebimento de instrução para alterar tipo de cobrança"},
    {toRetornoTipoCobrancaAlterado, "Tipo de cobrança alterado"},
    {toRetornoDespesasProtesto, "Despesas com protesto"},
    {toRetornoDespesasSustacaoProtesto, "Despesas com sustação de protesto"},
    {toRetornoProtestoOuSustacaoEstornado, "Protesto ou sustação estornado"},
    {toRetornoDebitoTarifas, "Débito de tarifas"},
    {toRetornoOutrasOcorrencias, "Outra ocorrência de retorno"},
};
const char* const kOcorrenciaNaoIdentificada = "Outra ocorrência não identificada";

struct TextoLayout {
    TLayoutArquivo layout;
    const char* texto;
};
// laOutro has no row, so it is printed through the fallback kOutro.
const TextoLayout kLayouts[] = {{laCNAB240, "CNAB240"}, {laCNAB400, "CNAB400"}};

struct TextoMovimento {
    TTipoMovimento movimento;
    const char* texto;
};
const TextoMovimento kMovimentos[] = {{tmRemessa, "Remessa"},
                                      {tmRetorno, "Retorno"},
                                      {tmRemessaTeste, "Remessa - Teste"},
                                      {tmRetornoTeste, "Retorno - Teste"}};
const char* const kOutro = "Outro";

// The name line of a person by the kind of its registration; without a mask the number stands
// as stored.
struct LinhaNome {
    TTipoInscricao tipo;
    const char* rotulo;
    const char* mascara;
};
// The row for tiOutro must stay last: linhasPessoa starts from the last row as its fallback for a
// registration kind that is not listed. Its null mask makes the number appear as stored.
const LinhaNome kLinhasNome[] = {
    {tiPessoaFisica, " Nome / CPF      : ", "!000\\.000\\.000\\-00;0; "},
    {tiPessoaJuridica, " Nome / CNPJ     : ", "!##\\.###\\.###\\/####\\-##;0; "},
    {tiOutro, " Nome / Inscrição: ", nullptr},
};

// The text of a key in a table of (key, text) rows; Outro when the key has no row.
template <class Linha, class Chave>
QString textoDe(const Linha& tabela, Chave chave, const char* outro) {
    // The binding needs rows of exactly two members, key first and text second; a third member in
    // a row type would stop this from compiling.
    for (const auto& [valor, texto] : tabela)
        if (valor == chave)
            return QString::fromUtf8(texto);
    return QString::fromUtf8(outro);
}

QString data(platform::TDateTime valor) {
    return platform::DateToStr(valor);
}

// Thousands are grouped and two decimals are always shown, so 1234.5 comes out with the decimals
// "50" and a zero amount still shows "0" before its separator.
QString valor(Currency quantia) {
    return platform::FormatFloat(QStringLiteral("#,##0.00"), quantia.toDouble());
}

// Texts made of blanks count as empty, which matters for fields cut from fixed-width files.
bool preenchido(const QString& texto) {
    return !platform::Trim(texto).isEmpty();
}

// The lines of a title, appended only under their conditions.
class LinhasTitulo {
public:
    // Only a reference is kept, so the list must outlive this object. Lines appended straight to
    // the list and lines added through this object therefore land in one common order.
    explicit LinhasTitulo(QStringList& relatorio) : relatorio_(relatorio) {}

    // The way for lines that must appear whatever their value; the conditional methods below end
    // here as well.
    void sempre(const char* rotulo, const QString& texto) {
        relatorio_.append(QString::fromUtf8(rotulo) + texto);
    }
    // Trimming serves the test alone: a text that passes is printed with its own blanks.
    void texto(const char* rotulo, const QString& texto) {
        if (preenchido(texto))
            sempre(rotulo, texto);
    }
    void data(const char* rotulo, platform::TDateTime valor) {
        // 0 is the default of the title's dates and stands for "not set". The qualified
        // boletos::data is needed because the plain name would find this member, which takes two
        // arguments.
        if (valor != 0)
            sempre(rotulo, boletos::data(valor));
    }
    void quantia(const char* rotulo, Currency quantia) {
        // Currency() is zero, so negative amounts are left out along with zero ones.
        if (quantia > Currency())
            sempre(rotulo, valor(quantia));
    }

private:
    QStringList& relatorio_;
};

// The name, address, bank and (for the beneficiary) beneficiary-code lines of a person.
void linhasPessoa(LinhasTitulo& linhas, const TblPessoa& pessoa, const TblCedente* cedente) {
    // The fallback is set before the search, so nome is never null, whatever value TipoInscricao
    // holds.
    const LinhaNome* nome = &kLinhasNome[std::size(kLinhasNome) - 1];
    for (const LinhaNome& l : kLinhasNome)
        if (l.tipo == pessoa.TipoInscricao)
            nome = &l;
    const QString numero = nome->mascara
                               ? FormatarMascara(QString::fromUtf8(nome->mascara), pessoa.NumeroCPFCGC)
                               : pessoa.NumeroCPFCGC;
    // Printed without a condition: a person with no name and no number still gets this line.
    linhas.sempre(nome->rotulo, pessoa.Nome + QStringLiteral(" / ") + numero);

    const TblEndereco& e = pessoa.Endereco();
    // Both are turned into text once, to be joined for the test and again for the line.
    const QString estado = e.Estado, cep = e.CEP;
    // Joining all the parts tests them at once: one filled part is enough for the line. The
    // separators are fixed, so with only Cidade filled the line still carries the dashes around
    // the empty street, district and state.
    if (preenchido(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + estado + cep))
        linhas.sempre(" Endereço        : ",
                      e.Rua + u' ' + e.Numero + u' ' + e.Complemento + QStringLiteral(" - ") + e.Bairro +
                          QStringLiteral(" - ") + e.Cidade + QStringLiteral(" - ") + estado +
                          QStringLiteral(" - ") + FormatarMascara(QStringLiteral("00000-000;0; "), cep));

    const TblContaBancaria& conta = pessoa.ContaBancaria();
    const TblBanco& banco = conta.Banco();
    // With no code there is no line, and neither Digito nor Nome is called. With a code, Nome asks
    // the bank class, and an error there leaves the whole report unfinished.
    if (preenchido(banco.Codigo()))
        linhas.sempre(" Banco/Ag./Conta : ", banco.Codigo() + u'-' + banco.Digito() + QStringLiteral(" - ") +
                                                 banco.Nome() + QStringLiteral(" / ") +
                                                 platform::Trim(conta.CodigoAgencia) + QStringLiteral(" / ") +
                                                 platform::Trim(conta.NumeroConta) + u'-' +
                                                 platform::Trim(conta.DigitoConta));

    // The caller passes the beneficiary twice, as a person and as a TblCedente, so this block
    // needs no cast; the payer comes with null and skips it.
    if (cedente && preenchido(cedente->CodigoCedente + cedente->DigitoCodigoCedente))
        linhas.sempre(" Código cedente  : ", platform::Trim(cedente->CodigoCedente) + u'-' +
                                                 platform::Trim(cedente->DigitoCodigoCedente));
}

Currency valorCredito(const TblTitulo& t) {
    return Currency::fromRaw(t.ValorDocumento.raw() - t.ValorDespesaCobranca.raw() - t.ValorAbatimento.raw() -
                             t.ValorDesconto.raw() + t.ValorMoraJuros.raw() + t.ValorOutrosCreditos.raw() -
                             t.ValorOutrasDespesas.raw());
}

void linhasTitulo(QStringList& relatorio, const TblTitulo& t) {
    LinhasTitulo linhas(relatorio);
    relatorio.append(QString());
    linhas.sempre("Tipo ocorrência  : ", textoDe(kOcorrencias, t.TipoOcorrencia, kOcorrenciaNaoIdentificada));
    linhas.texto("Motivo rejeição  : ", t.MotivoRejeicaoComando);
    linhas.texto("Seu número       : ", t.SeuNumero);
    // The digit is computed only when ImprimirDigitoBoleto is exactly 1: number "123" with digit
    // "4" prints "123-4". With any other value no bank class is asked here, so this line cannot
    // fail on an unknown bank.
    if (preenchido(t.NossoNumero))
        linhas.sempre("Nosso número     : ", t.Cedente().ContaBancaria().ImprimirDigitoBoleto == 1
                                                 ? t.NossoNumero + u'-' + t.DigitoNossoNumero()
                                                 : t.NossoNumero);
    linhas.texto("Carteira         : ", t.Carteira);
    linhas.texto("Número documento : ", t.NumeroDocumento);
    linhas.data("Data documento   : ", t.DataDocumento);
    linhas.data("Data vencimento  : ", t.DataVencimento);
    linhas.data("Data ocorrência  : ", t.DataOcorrencia);
    linhas.data("Data crédito     : ", t.DataCredito);
    linhas.sempre("Valor documento  : ", valor(t.ValorDocumento));
    linhas.quantia("Despesa cobrança : ", t.ValorDespesaCobranca);
    linhas.data("Abatimento até   : ", t.DataAbatimento);
    linhas.quantia("Valor abatimento : ", t.ValorAbatimento);
    // The per-day wording needs both a date and an amount. An amount without a date goes under the
    // plain label, and a date without an amount leaves no line at all.
    if (t.DataDesconto != 0 && t.ValorDesconto > Currency()) {
        linhas.data("Desconto até     : ", t.DataDesconto);
        linhas.quantia("Vr. desconto/dia : ", t.ValorDesconto);
    } else {
        linhas.quantia("Valor desconto   : ", t.ValorDesconto);
    }
    // The same choice as for the discount: start date and daily amount appear together, or the
    // amount stands alone.
    if (t.DataMoraJuros != 0 && t.ValorMoraJuros > Currency()) {
        linhas.data("Juros a partir de: ", t.DataMoraJuros);
        linhas.quantia("Valor juros/dia  : ", t.ValorMoraJuros);
    } else {
        linhas.quantia("Valor mora/juros : ", t.ValorMoraJuros);
    }
    linhas.quantia("Outros acréscimos: ", t.ValorOutrosCreditos);
    linhas.quantia("Valor IOF        : ", t.ValorIOF);
    // The credit date decides, not the amount: once it is set the value is printed even if the
    // deductions bring it to zero or below, which quantia would have hidden.
    if (t.DataCredito != 0)
        linhas.sempre("Valor do crédito : ", valor(valorCredito(t)));
    linhas.data("Protestar em     : ", t.DataProtesto);
    linhas.data("Baixar em        : ", t.DataBaixa);

    relatorio.append(QStringLiteral("CEDENTE"));
    linhasPessoa(linhas, t.Cedente(), &t.Cedente());
    relatorio.append(QStringLiteral("SACADO"));
    linhasPessoa(linhas, t.Sacado(), nullptr);

    // The instructions become one entry, each followed by its own line break: "A" and "B" give
    // "A\r\nB\r\n". Code that counts entries of the report must not expect one per instruction.
    QString instrucoes;
    for (const QString& linha : t.Instrucoes)
        instrucoes += linha + QStringLiteral("\r\n");
    // Without instructions the joined text is empty, and the heading is left out together with it.
    if (preenchido(instrucoes)) {
        relatorio.append(QStringLiteral("<INSTRUÇÕES>     :"));
        relatorio.append(instrucoes);
    }
    relatorio.append(QString());
    // The dashes close each title at the same width of 80 as the lines of the heading.
    relatorio.append(QString(80, u'-'));
}

} // namespace

// The list is local until the return, so an error from a bank class discards the lines built so
// far and the caller gets no partial report.
QStringList TblCobranca::GerarRelatorio() const {
    QStringList relatorio;
    const QString igual(80, u'=');
    // The heading always has nine entries. DataArquivo is printed even when it is 0, unlike the
    // dates of a title, which are dropped when unset.
    relatorio << igual << QString() << QStringLiteral("Nome do arquivo  : ") + NomeArquivo
              << QStringLiteral("Número do arquivo: ") + QString::number(NumeroArquivo)
              << QStringLiteral("Data do arquivo  : ") + platform::DateTimeToStr(DataArquivo)
              << QStringLiteral("Layout do arquivo: ") + textoDe(kLayouts, LayoutArquivo, kOutro)
              << QStringLiteral("Tipo de movimento: ") + textoDe(kMovimentos, TipoMovimento, kOutro)
              << QString() << igual;
    // With no titles the loop does nothing and the heading alone is returned.
    for (int i = 0; i < Titulos().Count(); ++i)
        linhasTitulo(relatorio, Titulos().Items(i));
    return relatorio;
}

} // namespace plant::boletos
