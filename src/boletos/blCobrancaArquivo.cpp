/*
 * Writes a collection's remittance file and reads its return file, leaving the content of the
 * lines to a bank class chosen by code. For a remittance the first title names the bank; for a
 * return the first line of the file does, and its length settles the layout. Both directions also
 * set attributes of the collection itself, TipoMovimento and, on reading, LayoutArquivo.
 */
#include "boletos/blArquivoTexto.h"
#include "boletos/blBancoRegistro.h"
#include "boletos/blCobranca.h"
#include "platform/base/Exceptions.h"

#include <QFileInfo>

namespace plant::boletos {

namespace {

// The noreturn mark lets codigoBancoDoRetorno end in a call of this without returning a value.
[[noreturn]] void erro(const QString& mensagem) {
    throw platform::Exception(mensagem);
}

// The layout of a return file by its first line, and the bank code it carries.
QString codigoBancoDoRetorno(TblCobranca& cobranca, const QString& primeira) {
    if (primeira.size() == 240) {
        cobranca.LayoutArquivo = laCNAB240;
        // mid counts from 0, so this is the 143rd character.
        if (primeira.mid(142, 1) != QStringLiteral("2"))
            erro(cobranca.NomeArquivo +
                 QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
        return primeira.left(3);
    }
    if (primeira.size() == 400) {
        cobranca.LayoutArquivo = laCNAB400;
        if (primeira.left(19) != QStringLiteral("02RETORNO01COBRANCA"))
            erro(cobranca.NomeArquivo +
                 QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
        return primeira.mid(76, 3);
    }
    cobranca.LayoutArquivo = laOutro;
    erro(cobranca.NomeArquivo +
         QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
}

} // namespace

bool TblCobranca::GerarRemessa() {
    if (Titulos().Count() == 0)
        erro(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    QStringList remessa;
    // A test remittance keeps its type; a return type left by an earlier LerRetorno becomes
    // tmRemessa.
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste)
        TipoMovimento = tmRemessa;
    const QString parteBanco = ParteBanco(Titulos().Items(0).Cedente().ContaBancaria().Banco().Codigo());
    const auto banco = InstanciarBanco(parteBanco, OperacaoBanco::GerarRemessa, despacho::GerarRemessa);
    // The file is written only after the bank class reports success, so a refusal leaves an
    // existing file untouched.
    const bool gerado = banco->GerarRemessa(*this, remessa);
    if (gerado)
        GravarLinhas(NomeArquivo, remessa);
    return gerado;
}

bool TblCobranca::LerRetorno() {
    // Clearing comes first, so a failed read leaves an empty collection, not the earlier titles.
    Titulos().Clear();
    if (!QFileInfo(NomeArquivo).isFile())
        erro(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
    const QStringList retorno = CarregarLinhas(NomeArquivo);
    // Too short a file gives false before the layout or movement type is changed.
    if (retorno.size() < 3)
        return false;
    const QString codigoBanco = codigoBancoDoRetorno(*this, retorno.first());
    TipoMovimento = tmRetorno;
    const auto banco = InstanciarBanco(codigoBanco, OperacaoBanco::LerRetorno, despacho::LerRetorno);
    banco->LerRetorno(*this, retorno);
    return true;
}

} // namespace plant::boletos
