/*
 * Builds the sample data of the bank tests and runs a bank object over it. Titles come from
 * TituloPadrao, records from texts laid at 1-based columns, and whole return files, good or
 * irregular, from those records. CobrancaTest joins the two ends through its one collection:
 * adicionar stores titles, gerar and erroAoGerar write them, ler and erroAoLer read lines into it.
 * A bank object is obtained anew for each of these operations, so what carries over between calls
 * in a test is the collection and codigoBanco.
 */
#include "BoletosTeste.h"

namespace plant::boletos::teste {

std::unique_ptr<TblTitulo> TituloPadrao(const QString& banco) {
    auto t = std::make_unique<TblTitulo>();
    TblCedente& cedente = t->Cedente();
    TblContaBancaria& conta = cedente.ContaBancaria();
    conta.Banco().setCodigo(banco);
    conta.CodigoAgencia = "0123";
    conta.DigitoAgencia = "4";
    conta.NumeroConta = "456789";
    conta.DigitoConta = "0";
    conta.UsoBanco = "  USO ";
    conta.PostoAgencia = "07";
    conta.TipoContrato = "12";
    conta.NumeroContrato = "3456789";
    conta.DigitoContrato = "1";
    conta.TipoConta = "01";
    cedente.CodigoCedente = "112233";
    cedente.DigitoCodigoCedente = "9";
    cedente.CodigoConvenio = "1234567";
    cedente.CodigoEmpresaBanco = "4455";
    cedente.Nome = "Frigorífico São Jorge Ltda";
    cedente.NumeroCPFCGC = "12345678000195";
    cedente.TipoInscricao = tiPessoaJuridica;
    t->NossoNumero = "12345678";
    t->Carteira = "18";
    t->SeuNumero = "NF1234";
    t->NumeroDocumento = "DOC-1";
    t->Parcela = "1";
    t->DataJuliana = "0754";
    t->DataVencimento = platform::EncodeDate(2024, 3, 15);
    t->DataDocumento = platform::EncodeDate(2024, 2, 1);
    t->ValorDocumento = 1234.56;
    return t;
}

void PreencherSacado(TblTitulo& titulo) {
    TblPessoa& sacado = titulo.Sacado();
    sacado.Nome = "José Araújo";
    sacado.NumeroCPFCGC = "12345678909";
    sacado.TipoInscricao = tiPessoaFisica;
    sacado.Endereco().Rua = "Rua das Flores";
    sacado.Endereco().Numero = "100";
    sacado.Endereco().Complemento = "Sala 2";
    sacado.Endereco().Bairro = "Centro";
    sacado.Endereco().CEP = "89200";
    sacado.Endereco().Cidade = "Joinville";
    sacado.Endereco().Estado = "SC";
}

namespace {

void sobrepor(QString& linha, CamposRegistro campos) {
    // Pairs are applied in the order given, so a later text overwrites an earlier one where they
    // overlap.
    for (const auto& [coluna, texto] : campos) {
        // Columns are 1-based and string positions 0-based. In a record of 400, a text of 3 at
        // column 398 just fits (397 + 3 = 400), while at column 399 it is reported.
        if (coluna < 1 || coluna - 1 + texto.size() > linha.size())
            ADD_FAILURE() << "text at column " << coluna << " runs past a record of " << linha.size();
        // As many characters are replaced as are laid, so a text that fits leaves the record
        // length unchanged.
        linha.replace(coluna - 1, texto.size(), texto);
    }
}

} // namespace

QString Registro(int tamanho, QChar fundo, CamposRegistro campos) {
    QString linha(tamanho, fundo);
    sobrepor(linha, campos);
    return linha;
}

QString CabecalhoRetorno400(const QString& banco, CamposRegistro campos) {
    QString cabecalho =
        Registro(400, u' ', {{1, "02RETORNO01COBRANCA"}, {47, "FRIGORIFICO SAO JORGE LTDA"}, {77, banco}});
    // Laid after the fixed texts, so a caller can fill free columns or override the type, company
    // or bank.
    sobrepor(cabecalho, campos);
    return cabecalho;
}

QStringList Retorno400(const QString& cabecalho, const QStringList& detalhes) {
    QStringList linhas = {cabecalho};
    // The trailer needs no more than the 9 in column 1; the rest stays blank.
    linhas << detalhes << Registro(400, u' ', {{1, "9"}});
    return linhas;
}

std::vector<RetornoIrregular> RetornosIrregulares(const QStringList& cabecalhos,
                                                  const QList<QStringList>& detalhes,
                                                  const QStringList& trailers, const QString& outroTipo,
                                                  int tamanho) {
    // The indexes are not checked here, so the caller has to pass at least four details, each with
    // one line or more.
    const QStringList um = detalhes[0], dois = detalhes[1], tres = detalhes[2];
    QStringList cortado = detalhes[3];
    // The cut is made on a copy of the fourth detail and falls on its first line: 240 becomes 230,
    // 400 becomes 390.
    cortado[0].truncate(tamanho - 10);
    // The 1-based number of the cut line. With two headers and details of two lines it is 2 + 2 +
    // 2 + 2 + 1 = 9; with one header and details of one line, 1 + 3 + 1 = 5.
    const int linhaCortada = static_cast<int>(cabecalhos.size() + um.size() + dois.size() + tres.size()) + 1;
    return {
        {"a blank line between details",
         cabecalhos + um + QStringList{QString()} + dois + tres + trailers,
         3,
         {}},
        {"blank lines before the trailers",
         cabecalhos + um + dois + tres + QStringList{{}, {}} + trailers,
         3,
         {}},
        {"an empty line after the trailers",
         cabecalhos + um + dois + tres + trailers + QStringList{QString()},
         3,
         {}},
        {"two empty lines after the trailers",
         cabecalhos + um + dois + tres + trailers + QStringList{{}, {}},
         3,
         {}},
        {"a short record of another type",
         cabecalhos + um + QStringList{outroTipo} + dois + tres + trailers,
         3,
         {}},
        {"a detail cut short after three good ones", cabecalhos + um + dois + tres + cortado + trailers, 3,
         QStringLiteral("A linha %1 do arquivo retorno tem %2 caracteres: os registros deste arquivo têm %3")
             .arg(linhaCortada)
             .arg(tamanho - 10)
             .arg(tamanho)},
    };
}

TblTitulo& CobrancaTest::adicionar(const QString& nossoNumero, const QString& banco) {
    auto t = TituloPadrao(banco.isEmpty() ? codigoBanco : banco);
    t->NossoNumero = nossoNumero;
    PreencherSacado(*t);
    // Add answers the index of the stored title, so changes made through the returned reference
    // show in the next gerar.
    return cobranca.Titulos().Items(cobranca.Titulos().Add(*t));
}

QStringList CobrancaTest::gerar() {
    // A new list for each call, so a test can generate repeatedly and index the records from 0
    // each time.
    QStringList linhas;
    const auto banco = InstanciarBanco(codigoBanco, OperacaoBanco::GerarRemessa, despacho::GerarRemessa);
    EXPECT_TRUE(banco->GerarRemessa(cobranca, linhas));
    return linhas;
}

QString CobrancaTest::erroAoGerar(QStringList& linhas) {
    const auto banco = InstanciarBanco(codigoBanco, OperacaoBanco::GerarRemessa, despacho::GerarRemessa);
    // The caller owns the list, so the lines written before the refusal can still be counted
    // afterwards.
    return MensagemDe([&] { banco->GerarRemessa(cobranca, linhas); });
}

bool CobrancaTest::ler(const QStringList& linhas) {
    const auto banco = InstanciarBanco(codigoBanco, OperacaoBanco::LerRetorno, despacho::LerRetorno);
    // Errors pass through to the caller; erroAoLer and the tests that expect a throw depend on
    // that.
    return banco->LerRetorno(cobranca, linhas);
}

QString CobrancaTest::erroAoLer(const QStringList& linhas) {
    return MensagemDe([&] { ler(linhas); });
}

void CobrancaTest::lerIrregulares(const std::vector<RetornoIrregular>& casos) {
    for (const RetornoIrregular& c : casos) {
        // Stays empty when the read is not refused, which is what the readable cases expect.
        QString mensagem;
        try {
            EXPECT_TRUE(ler(c.linhas)) << c.nome;
        } catch (const platform::Exception& e) {
            mensagem = e.message();
        }
        EXPECT_EQ(mensagem, c.mensagem) << c.nome;
        // Checked after a refusal too: the titles before the bad line stay. The collection is not
        // cleared between cases, so a count of 3 each time also requires a read to drop the titles
        // of the previous one.
        EXPECT_EQ(cobranca.Titulos().Count(), c.titulos) << c.nome;
    }
}

} // namespace plant::boletos::teste
