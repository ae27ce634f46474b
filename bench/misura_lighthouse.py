"""Lighthouse's scores of the page, on mobile and desktop, printed, never
judged, with every audit that does not pass; and whether Chromium finds the
page installable.

    PYTHONPATH=helpers python3 bench/misura_lighthouse.py BUILD/web LIGHTHOUSE_CLI

LIGHTHOUSE_CLI is lighthouse's cli/index.js, as scripts/bench installs it."""

import json
import os
import pathlib
import subprocess
import sys
import tempfile

import navigatore

# Headless, and nothing fetched from anywhere but the page's own server.
BANDIERE = [
    "--headless=new",
    "--disable-gpu",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-default-apps",
    "--disable-sync",
    "--disable-domain-reliability",
    "--disable-client-side-phishing-detection",
    "--no-first-run",
    "--no-default-browser-check",
    "--metrics-recording-only",
]
# Chromium's sandbox will not start as root; anyone else keeps it.
if hasattr(os, "geteuid") and os.geteuid() == 0:
    BANDIERE.append("--no-sandbox")


def lighthouse(cli, indirizzo, forma):
    with tempfile.TemporaryDirectory(prefix="quorvin-lighthouse.") as cartella:
        rapporto = pathlib.Path(cartella) / "rapporto.json"
        comando = ["node", cli, indirizzo, "--quiet", "--output=json", f"--output-path={rapporto}",
                   f"--chrome-flags={' '.join(BANDIERE + [f'--user-data-dir={cartella}/profilo'])}",
                   "--only-categories=performance,accessibility,best-practices,seo"]
        if forma == "desktop":
            comando.append("--preset=desktop")
        subprocess.run(comando, check=True, env={**os.environ, "CHROME_PATH": navigatore.CHROMIUM})
        return json.loads(rapporto.read_text(encoding="utf-8"))


def installabile(indirizzo):
    with navigatore.chromium() as driver:
        driver.get(indirizzo)
        driver.execute_script("return navigator.serviceWorker.ready.then(() => true)")
        errori = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}).get("installabilityErrors", [])
        manifesto = driver.execute_cdp_cmd("Page.getAppManifest", {})
    print("\n== Installability, as Chromium judges it")
    print("manifest:", manifesto.get("url"), "errors:", manifesto.get("errors") or "none")
    print("installability errors:", ", ".join(e["errorId"] for e in errori) or "none")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cartella, cli = pathlib.Path(sys.argv[1]).resolve(), sys.argv[2]
    with navigatore.pagina(cartella) as (_, indirizzo):
        for forma in ("mobile", "desktop"):
            r = lighthouse(cli, indirizzo, forma)
            print(f"\n== Lighthouse {r['lighthouseVersion']}, {forma}, {r['environment']['hostUserAgent'].split()[-2]}")
            for categoria in r["categories"].values():
                print(f"{categoria['title']}: {round(categoria['score'] * 100)}")
                for voce in categoria["auditRefs"]:
                    audit = r["audits"][voce["id"]]
                    if voce["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
                        print(f"    {audit['id']}: {audit['score']}  {audit.get('displayValue', '')}")
            metriche = ("first-contentful-paint", "largest-contentful-paint", "total-blocking-time",
                        "cumulative-layout-shift", "speed-index")
            print("    " + ", ".join(f"{m} {r['audits'][m]['displayValue']}" for m in metriche))
        installabile(indirizzo)


if __name__ == "__main__":
    main()
