#pragma once

#include <QString>

namespace plant {

// Shows an operator message in large type (TamanhoFonte points) with the error sound and returns
// when the operator closes it.
void MostraMensagemExpedicao(const QString& mensagem, int tamanhoFonte);

} // namespace plant
