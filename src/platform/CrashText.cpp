/*
 * Puts the instruction and frame pointers of a processor context into a line of text, choosing the
 * registers at compile time.
 */
#include "platform/CrashText.h"

QString getCrashText(quint64 instructionPointer, quint64 framePointer)
{
    return QStringLiteral("程序崩溃，AddrPC_Offset=%1AddrFrame.Offset=%2").arg(instructionPointer).arg(framePointer);
}

QString getCrashText(const ucontext_t& context)
{
    [[maybe_unused]] const mcontext_t& registers = context.uc_mcontext;
#if defined(Q_PROCESSOR_X86_64)
    return getCrashText(registers.gregs[REG_RIP], registers.gregs[REG_RBP]);
#elif defined(Q_PROCESSOR_X86_32)
    // The registers are signed here; without the cast an address from 0x80000000 up would be
    // sign-extended to 64 bits.
    return getCrashText(quint32(registers.gregs[REG_EIP]), quint32(registers.gregs[REG_EBP]));
#elif defined(Q_PROCESSOR_ARM_64)
    constexpr int kFramePointer = 29;
    return getCrashText(registers.pc, registers.regs[kFramePointer]);
#else
    return getCrashText(0, 0);
#endif
}
