#!/usr/bin/env python3
"""Times Pairfind's search against other duplicate finders on the bench corpora.

For every corpus and tool: one warm-up run whose output is checked against the
groups the generator recorded, then --runs timed runs (warm cache). With --cold
the page cache is dropped before every run instead (sync, then 3 into
/proc/sys/vm/drop_caches), there is no warm-up and the first run's output is
checked; where the cache cannot be dropped the output says so and the runs are
warm. Prints the median wall time, the median user and system CPU time, the
peak resident memory, the load average when the tool's runs began, whether the
tool found the expected groups, and Pairfind's ratio to the fastest peer. The
same tables go to OUT/latest.md (OUT/latest-cold.md) and the raw figures to
OUT/latest.json (OUT/latest-cold.json).

Peers only ever read the corpora: rdfind runs with -dryrun and writes its
results file into a temporary folder, rmlint writes only a JSON report into a
temporary folder (never its removal script), and every tool runs with a
temporary folder as its working folder.

Standard library only; started by bench/run.sh.
"""

import argparse
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(ICI)
CORPUS = ["small", "large", "samesize", "samesize_late"]
# Named only: a million files take minutes to write and to search.
CORPUS_SUR_DEMANDE = ["million"]
DROP_CACHES = "/proc/sys/vm/drop_caches"
TIME = "/usr/bin/time"


# ---------------------------------------------------------------- output parsers


def lire_texte(chemin):
    with open(chemin, "rb") as f:
        return f.read().decode("utf-8", "surrogateescape")


def blocs_separes_par_lignes_vides(chemin):
    """fdupes and jdupes: one path a line, a blank line after each group."""
    groupes, courant = [], []
    for ligne in lire_texte(chemin).split("\n"):
        if ligne:
            courant.append(ligne)
        elif courant:
            groupes.append(courant)
            courant = []
    if courant:
        groupes.append(courant)
    return groupes


def forme_canonique(chemin):
    """pairfind-bench: blank-line separated blocks, \\\\ and \\n escaped."""
    def deschapper(texte):
        return re.sub(r"\\(.)", lambda m: "\n" if m.group(1) == "n" else m.group(1), texte)
    return [[deschapper(p) for p in g] for g in blocs_separes_par_lignes_vides(chemin)]


ENTETE_DUFF = re.compile(r"^\d+ files in cluster \d+ \(\d+ bytes, digest [0-9a-f]+\)$")


def sortie_duff(chemin):
    groupes = []
    for ligne in lire_texte(chemin).split("\n"):
        if ENTETE_DUFF.match(ligne):
            groupes.append([])
        elif ligne and groupes:
            groupes[-1].append(ligne)
    return groupes


def resultats_rdfind(chemin):
    """results.txt: 'duptype id depth size device inode priority name', the
    id negative for the later members of the group of the same positive id."""
    parId = {}
    for ligne in lire_texte(chemin).split("\n"):
        if not ligne or ligne.startswith("#"):
            continue
        champs = ligne.split(" ", 7)
        parId.setdefault(abs(int(champs[1])), []).append(champs[7])
    return list(parId.values())


def rapport_rmlint(chemin):
    """JSON report: duplicate files share a checksum. Empty files are lint of
    their own kind ("emptyfile"), never a group."""
    with open(chemin, "rb") as f:
        elements = json.loads(f.read().decode("utf-8", "surrogateescape"))
    parSomme = {}
    for e in elements:
        if isinstance(e, dict) and e.get("type") == "duplicate_file":
            parSomme.setdefault((e["size"], e["checksum"]), []).append(e["path"])
    return list(parSomme.values())


def liste_csv(chemin):
    """Pairfind's CSV list: three head lines, then ',N,Nom,size,date,Emplacement'
    per row, a blank line before each group. Nothing is quoted, so a comma in a
    name would shift the fields; the corpora have none."""
    if not os.path.exists(chemin):
        return []
    groupes = {}
    for ligne in lire_texte(chemin).split("\r\n")[3:]:
        champs = ligne.split(",")
        if len(champs) < 6 or champs[0] != "":
            continue
        nom, emplacement = ",".join(champs[2:-3]), champs[-1]
        separateur = "" if emplacement.endswith("/") else "/"
        groupes.setdefault(champs[1], []).append(emplacement + separateur + nom)
    return list(groupes.values())


# ---------------------------------------------------------------- tools


class Outil:
    def __init__(self, nom, genre, commande, lire, note="", env=None, preparer=None):
        self.nom = nom
        self.genre = genre  # "pairfind", "peer" or "floor"
        self.commande = commande  # (corpus dir, work dir) -> argv
        self.lire = lire  # (stdout file, work dir) -> groups, or None
        self.note = note
        self.env = env
        self.preparer = preparer  # (work dir) -> None, before every run


def outils(construction, travail):
    bench = os.path.join(construction, "bench")
    liste = []
    if os.access(os.path.join(bench, "pairfind-bench"), os.X_OK):
        liste.append(Outil(
            "Pairfind headless", "pairfind",
            lambda c, t: [os.path.join(bench, "pairfind-bench"), c],
            lambda s, t: forme_canonique(s)))
    autonome = preparer_pairfind_autonome(construction, travail)
    if autonome:
        liste.append(autonome)
    def dans(t, nom):
        return os.path.join(t, nom)

    pairs = [
        ("fdupes -r -q", lambda c, t: ["fdupes", "-r", "-q", c],
         lambda s, t: blocs_separes_par_lignes_vides(s), "groups empty files by default"),
        ("jdupes -r -z -q", lambda c, t: ["jdupes", "-r", "-z", "-q", c],
         lambda s, t: blocs_separes_par_lignes_vides(s), "-z groups empty files"),
        ("rdfind -dryrun true",
         lambda c, t: ["rdfind", "-dryrun", "true", "-ignoreempty", "false",
                       "-outputname", dans(t, "results.txt"), c],
         lambda s, t: resultats_rdfind(dans(t, "results.txt")), "-ignoreempty false groups empty files"),
        ("rmlint", lambda c, t: ["rmlint", c, "-o", "json:" + dans(t, "rmlint.json")],
         lambda s, t: rapport_rmlint(dans(t, "rmlint.json")), "reports empty files as lint, not as a group"),
        ("duff -r", lambda c, t: ["duff", "-r", c], lambda s, t: sortie_duff(s),
         "groups empty files by default"),
    ]
    for nom, commande, lire, note in pairs:
        programme = nom.split()[0]
        if not shutil.which(programme):
            print(f"  {programme} is not installed (bench/install-peers.sh): left out", file=sys.stderr)
            continue
        liste.append(Outil(nom, "peer", commande, lire, note))
    if os.access(os.path.join(bench, "pairfind-readall"), os.X_OK):
        liste.append(Outil(
            "read every byte once", "floor",
            lambda c, t: [os.path.join(bench, "pairfind-readall"), c], lambda s, t: None))
    return liste


def environnement_isole(dossier):
    """HOME and the XDG folders inside `dossier`, no display: what an unattended
    run on a server sees, and never the real home folder."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    for cle, sous in (("HOME", "home"), ("XDG_DATA_HOME", "home/.local/share"),
                      ("XDG_CONFIG_HOME", "home/.config"), ("XDG_CACHE_HOME", "home/.cache"),
                      ("XDG_RUNTIME_DIR", "runtime")):
        env[cle] = os.path.join(dossier, sous)
        os.makedirs(env[cle], mode=0o700, exist_ok=True)
    return env


def preparer_pairfind_autonome(construction, travail):
    """The real executable, copied into a program folder of its own, run as
    `Pairfind hidden DIR OUT.csv`, if a probe shows it supports that."""
    executable = os.path.join(construction, "Pairfind")
    if not os.access(executable, os.X_OK):
        return None
    programme = os.path.join(travail, "programme")
    os.makedirs(programme, exist_ok=True)
    copie = os.path.join(programme, "Pairfind")
    shutil.copy2(executable, copie)
    env = environnement_isole(os.path.join(travail, "maison"))
    sortie = os.path.join(travail, "liste.csv")

    def vider(t):
        if os.path.exists(sortie):
            os.remove(sortie)

    outil = Outil("Pairfind unattended", "pairfind",
                  lambda c, t: [copie, "hidden", c, sortie], lambda s, t: liste_csv(sortie),
                  env=env, preparer=vider)
    if sonder_autonome(outil, travail):
        return outil
    print("  build/Pairfind does not run unattended yet (`hidden DIR OUT.csv` wrote no list): left out",
          file=sys.stderr)
    return None


def sonder_autonome(outil, travail):
    sonde = os.path.join(travail, "sonde")
    os.makedirs(os.path.join(sonde, "sous"), exist_ok=True)
    for nom, texte in (("a.txt", b"pareil"), ("sous/b.txt", b"pareil"), ("c.txt", b"autre")):
        with open(os.path.join(sonde, nom), "wb") as f:
            f.write(texte)
    mesure = executer(outil, sonde, travail, 20)
    groupes = outil.lire(mesure["stdout"], travail) if not mesure["timeout"] else []
    return sorted(map(sorted, groupes)) == [[os.path.join(sonde, "a.txt"), os.path.join(sonde, "sous/b.txt")]]


# ---------------------------------------------------------------- measuring


def vider_cache():
    """Empties the page cache, dentries and inodes; the reason when it cannot."""
    os.sync()
    try:
        with open(DROP_CACHES, "w") as f:
            f.write("3\n")
    except OSError as e:
        return f"{DROP_CACHES}: {e.strerror}"
    return None


def executer(outil, corpus, travail, delai, froid=False):
    """One run under GNU time: wall time from fork to reaping, CPU (user +
    system, the tool and its children) from wait4, and the peak RSS that time
    reports. The RSS cannot come from wait4 here: a child forked from this
    Python process keeps the parent's peak across exec."""
    if outil.preparer:
        outil.preparer(travail)
    if froid:
        vider_cache()
    sortie = os.path.join(travail, "stdout")
    erreurs = os.path.join(travail, "stderr")
    memoire = os.path.join(travail, "memoire")
    argv = [TIME, "-f", "%M", "-o", memoire, "--"] + outil.commande(corpus, travail)
    with open(sortie, "wb") as out, open(erreurs, "wb") as err:
        debut = time.perf_counter()
        processus = subprocess.Popen(argv, cwd=travail, env=outil.env, stdin=subprocess.DEVNULL,
                                     stdout=out, stderr=err, start_new_session=True)
        depasse = threading.Event()

        def arreter():
            depasse.set()
            os.killpg(processus.pid, signal.SIGKILL)

        minuteur = threading.Timer(delai, arreter)
        minuteur.start()
        _, statut, usage = os.wait4(processus.pid, 0)
        mur = time.perf_counter() - debut
        minuteur.cancel()
        processus.returncode = os.waitstatus_to_exitcode(statut)
    return {"wall": mur, "cpu": usage.ru_utime + usage.ru_stime, "user": usage.ru_utime,
            "sys": usage.ru_stime, "rss_kb": lire_memoire(memoire),
            "rc": processus.returncode, "timeout": depasse.is_set(), "stdout": sortie,
            "stderr": erreurs}


def lire_memoire(chemin):
    """GNU time's last line is %M; a line before it tells of a signal or exit code."""
    try:
        with open(chemin) as f:
            return int(f.read().split()[-1])
    except (OSError, ValueError, IndexError):
        return 0


def relatifs(groupes, corpus):
    prefixe = corpus.rstrip("/") + "/"
    return sorted(sorted(p[len(prefixe):] if p.startswith(prefixe) else "?" + p for p in g)
                  for g in groupes)


def verdict(trouves, attendus, groupe_vide):
    if trouves == attendus:
        return "same"
    if groupe_vide is not None and trouves == [g for g in attendus if g != groupe_vide]:
        return "same but empty files"
    ensemble_t = {tuple(g) for g in trouves}
    ensemble_a = {tuple(g) for g in attendus}
    return (f"DIFFERENT: {len(ensemble_a - ensemble_t)} of {len(attendus)} groups missing, "
            f"{len(ensemble_t - ensemble_a)} wrong")


def groupes_attendus(sortie, nom):
    with open(os.path.join(sortie, nom + ".groups"), "rb") as f:
        texte = f.read().decode("utf-8", "surrogateescape")
    attendus = sorted(sorted(b.split("\n")) for b in texte.strip("\n").split("\n\n") if b)
    racine = os.path.join(sortie, nom)
    vide = next((g for g in attendus if os.path.getsize(os.path.join(racine, g[0])) == 0), None)
    return attendus, vide


def mesurer(outil, corpus, attendus, vide, travail, options):
    froid = options.cold
    resultat = {"tool": outil.nom, "kind": outil.genre, "note": outil.note, "runs": 0,
                "load": round(os.getloadavg()[0], 2)}
    # Cold, the first timed run is the one whose output is checked.
    echauffement = executer(outil, corpus, travail, options.timeout, froid)
    if echauffement["timeout"]:
        resultat.update(groups=f"timeout after {options.timeout:g} s", wall=None)
        return resultat
    groupes = outil.lire(echauffement["stdout"], travail)
    if groupes is None:
        resultat["groups"] = "-"
    else:
        resultat["groups"] = verdict(relatifs(groupes, corpus), attendus, vide)
    if echauffement["rc"] != 0 and outil.genre != "peer":
        resultat["groups"] += f" (exit {echauffement['rc']})"
    # A run far beyond the others' time is timed once, not five times.
    nombre = options.runs if echauffement["wall"] < options.long_run else 1
    if froid:
        nombre -= 1
    mesures = [executer(outil, corpus, travail, options.timeout, froid) for _ in range(nombre)]
    mesures = ([echauffement] if froid else []) + [m for m in mesures if not m["timeout"]]
    mesures = mesures or [echauffement]
    resultat.update(
        runs=len(mesures),
        wall=statistics.median(m["wall"] for m in mesures),
        cpu=statistics.median(m["cpu"] for m in mesures),
        user=statistics.median(m["user"] for m in mesures),
        sys=statistics.median(m["sys"] for m in mesures),
        rss_mb=max(m["rss_kb"] for m in mesures) / 1024,
        walls=[round(m["wall"], 4) for m in mesures])
    return resultat


def mesurer_dossier_vide(outil, travail, options):
    vide = os.path.join(travail, "vide")
    os.makedirs(vide, exist_ok=True)
    charge = round(os.getloadavg()[0], 2)
    executer(outil, vide, travail, options.timeout)
    mesures = [executer(outil, vide, travail, options.timeout) for _ in range(options.runs)]
    return {"load": charge,
            "wall": statistics.median(m["wall"] for m in mesures),
            "cpu": statistics.median(m["cpu"] for m in mesures),
            "rss_mb": max(m["rss_kb"] for m in mesures) / 1024,
            "rc": max(m["rc"] for m in mesures)}


# ---------------------------------------------------------------- report


def fmt_temps(s):
    return "-" if s is None else (f"{s:.3f} s" if s < 10 else f"{s:.1f} s")


def tableau(nom, description, resultats):
    lignes = [f"### {nom} ({description})", "",
              "| tool | wall (median) | user | system | peak RSS | runs | load | groups |",
              "|---|---:|---:|---:|---:|---:|---:|---|"]
    for r in resultats:
        rss = f"{r['rss_mb']:.1f} MB" if r.get("wall") is not None else "-"
        groupes = r["groups"] + (f" ({r['note']})" if r["note"] and r["groups"] != "same" else "")
        lignes.append(f"| {r['tool']} | {fmt_temps(r.get('wall'))} | {fmt_temps(r.get('user'))} | "
                      f"{fmt_temps(r.get('sys'))} | {rss} | {r['runs']} | {r['load']:.2f} | "
                      f"{groupes} |")
    justes = [r for r in resultats if r["kind"] == "peer" and r.get("wall") is not None
              and r["groups"].startswith("same")]
    if justes:
        plus_rapide = min(justes, key=lambda r: r["wall"])
        for r in resultats:
            if r["kind"] == "pairfind" and r.get("wall") is not None:
                lignes.append("")
                lignes.append(f"{r['tool']}: ratio {r['wall'] / plus_rapide['wall']:.2f} to the fastest "
                              f"peer ({plus_rapide['tool']}, {fmt_temps(plus_rapide['wall'])}), "
                              f"{r['wall'] - plus_rapide['wall']:+.3f} s")
    return "\n".join(lignes)


def description_corpus(sortie, nom, attendus):
    with open(os.path.join(sortie, nom + ".stamp")) as f:
        m = re.search(r"files=(\d+) bytes=(\d+)", f.read())
    return f"{int(m.group(1)):,} files, {int(m.group(2)) / 1e6:,.1f} MB, {len(attendus):,} groups"


def principal():
    analyseur = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    analyseur.add_argument("corpus", nargs="*", metavar="CORPUS",
                           help=" ".join(CORPUS + CORPUS_SUR_DEMANDE) + " (default: all but "
                           + " ".join(CORPUS_SUR_DEMANDE) + ")")
    analyseur.add_argument("--cold", action="store_true",
                           help="drop the page cache before every run (root)")
    analyseur.add_argument("--runs", type=int, default=5, help="timed runs per tool (median)")
    analyseur.add_argument("--out", default=os.path.join(ICI, "out"), help="where the corpora live")
    analyseur.add_argument("--build", default=os.path.join(RACINE, "build"))
    analyseur.add_argument("--tools", help="comma-separated substrings of tool names to keep")
    analyseur.add_argument("--timeout", type=float, default=300, help="seconds before a run is killed")
    analyseur.add_argument("--long-run", type=float, default=30,
                           help="a tool whose warm-up run takes longer is timed once")
    options = analyseur.parse_args()
    if not os.access(TIME, os.X_OK):
        analyseur.error(f"{TIME} is missing: run bench/install-peers.sh")
    corpus_demandes = options.corpus or CORPUS
    inconnus = [c for c in corpus_demandes if c not in CORPUS + CORPUS_SUR_DEMANDE]
    if inconnus:
        analyseur.error("unknown corpus: " + " ".join(inconnus))

    travail = tempfile.mkdtemp(prefix="pairfind-bench-")
    try:
        liste = outils(options.build, travail)
        if options.tools:
            garder = options.tools.split(",")
            liste = [o for o in liste if any(g in o.nom for g in garder)]
        rapport = {"machine": os.uname().nodename, "load": os.getloadavg(), "corpora": {}}
        sections = [f"Load average at start: {os.getloadavg()[0]:.2f} "
                    f"({os.cpu_count()} cores, shared)"]
        if options.cold:
            refus = vider_cache()
            cache = (f"Cold cache: the page cache is dropped before every run" if refus is None else
                     f"NOT COLD: the page cache cannot be dropped ({refus}): every run is warm")
            print(cache, flush=True)
            sections.append(cache)
            rapport["cold"] = refus is None
        for nom in corpus_demandes:
            corpus = os.path.join(os.path.abspath(options.out), nom)
            attendus, vide = groupes_attendus(options.out, nom)
            resultats = []
            for outil in liste:
                print(f"  {nom}: {outil.nom} ...", file=sys.stderr, flush=True)
                resultats.append(mesurer(outil, corpus, attendus, vide, travail, options))
            section = tableau(nom, description_corpus(options.out, nom, attendus), resultats)
            print("\n" + section + "\n", flush=True)
            sections.append(section)
            rapport["corpora"][nom] = resultats
        autonome = next((o for o in liste if o.nom == "Pairfind unattended"), None)
        if autonome:
            r = mesurer_dossier_vide(autonome, travail, options)
            ligne = (f"Pairfind unattended on an empty folder: {fmt_temps(r['wall'])} wall, "
                     f"{fmt_temps(r['cpu'])} CPU, {r['rss_mb']:.1f} MB peak (exit {r['rc']}), "
                     f"load {r['load']:.2f}")
            print(ligne)
            sections.append(ligne)
            rapport["empty_folder"] = r
        nom_rapport = "latest-cold" if options.cold else "latest"
        with open(os.path.join(options.out, nom_rapport + ".md"), "w") as f:
            f.write("\n\n".join(sections) + "\n")
        with open(os.path.join(options.out, nom_rapport + ".json"), "w") as f:
            json.dump(rapport, f, indent=1)
    finally:
        shutil.rmtree(travail, ignore_errors=True)


if __name__ == "__main__":
    principal()
