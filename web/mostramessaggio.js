// The one way the program speaks outside its window: a modal box titled
// "Quorvin" with the text and one OK button, focused. Everything else is
// inert while it is up; OK, Return, Space or Escape dismiss it. Resolves once
// it is dismissed, with the focus back where it was.

const finestra = document.getElementById("Messaggio");
const testo = document.getElementById("TestoMessaggio");
const ok = document.getElementById("OkMessaggio");

export function mostramessaggio(messaggio) {
    const primadelmessaggio = document.activeElement;
    testo.textContent = messaggio;
    return new Promise((chiuso) => {
        finestra.addEventListener(
            "close",
            () => {
                primadelmessaggio?.focus?.({ preventScroll: true });
                chiuso();
            },
            { once: true },
        );
        finestra.showModal();
        ok.focus();
    });
}

// Return dismisses the box wherever its focus is, as on the OK button.
finestra.addEventListener("keydown", (evento) => {
    if (evento.key === "Enter" && evento.target !== ok) {
        evento.preventDefault();
        finestra.close();
    }
});
