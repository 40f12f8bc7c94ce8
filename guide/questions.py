# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The questions of both worksheets and the answers the guide gives, as
templates filled with the numbers of facts.py. The worksheets print each
question with `lines` dotted lines to write on; the guide prints it with its
answer."""

# The full worksheet: questions 1 to 4 for document 1, 5 to 9 for document 2.
QUESTIONS = [
    {"question": "La souris qui reçoit le bacille tétanique et le sérum d'un animal n'ayant jamais été malade "
                 "meurt. Pourquoi ?",
     "lines": 4,
     "answer": "Le bacille tétanique produit une toxine, la tétanospasmine, qui tue la souris. Ce sérum ne contient "
               "pas d'anticorps dirigés contre cette toxine : rien ne neutralise la toxine, et la souris meurt au "
               "jour 4."},
    {"question": "À quoi servent les expériences sans sérum (« - ») et celles avec la culture « sans maladie » ?",
     "lines": 4,
     "answer": "Ce sont des témoins. Sans sérum, chaque bacille tue la souris : c'est bien le sérum qui protège "
               "quand la souris survit. Avec la culture « sans maladie », la souris survit quel que soit le sérum : "
               "l'injection de sérum n'est pas dangereuse en elle-même, la mort vient du bacille."},
    {"question": "Le sérum d'un animal guéri du tétanos protège-t-il la souris contre le bacille diphtérique ? "
                 "Quelle propriété des anticorps cela montre-t-il ?",
     "lines": 4,
     "answer": "Non, la souris meurt. Les anticorps de ce sérum sont dirigés contre la toxine tétanique et contre "
               "elle seule : la protection est spécifique."},
    {"question": "Protéger un animal en lui injectant le sérum d'un animal immunisé : comment s'appelle ce "
                 "traitement ? Combien de temps, selon vous, protège-t-il ?",
     "lines": 4,
     "answer": "La sérothérapie, une immunisation passive : on apporte des anticorps tout faits. Elle protège "
               "aussitôt, mais quelques semaines seulement, le temps que ces anticorps soient éliminés, et ne laisse "
               "aucune mémoire. Aujourd'hui, pour une blessure chez une personne mal vaccinée, on injecte des "
               "immunoglobulines humaines antitétaniques (et non plus le sérum d'un animal), en même temps qu'une "
               "dose de vaccin, qui est une immunisation active."},
    {"question": "Expérience A : combien de jours après l'injection la quantité d'anticorps commence-t-elle à "
                 "augmenter ? Quel jour est-elle la plus grande ?",
     "lines": 3,
     "answer": "Dans le logiciel, elle augmente {{ latency }} après l'injection (jour {{ rise_day }} pour une "
               "injection au jour {{ a1 }}) : c'est le temps de latence de la réponse primaire, plus long en réalité. "
               "Elle est la plus grande au jour {{ primary_peak_day }}, vers {{ primary_peak_round }}."},
    {"question": "Expérience C (écart de {{ c_gap }}) : comparez la réponse à la seconde injection à la réponse "
                 "à la première injection (délai, hauteur, durée).",
     "lines": 5,
     "answer": "Elle commence plus tôt après l'injection : dans le logiciel dès le jour même (en réalité après "
               "quelques jours, mais plus vite que la réponse primaire). Elle monte bien plus haut (vers "
               "{{ c_peak_round }} contre {{ primary_peak_round }}, soit {{ c_ratio }} fois plus) et dure bien plus "
               "longtemps (encore vers {{ c_last_round }} au jour {{ last_day }}, alors que la réponse primaire "
               "retombe au bout de {{ primary_back_after }})."},
    {"question": "Expérience B (écart de {{ b_gap }}) : que devient la réponse à la seconde injection ? "
                 "Proposez une explication.",
     "lines": 5,
     "answer": "Elle reste faible (vers {{ b_peak_round }}, {{ b_peak_days }}) et retombe. Explication attendue : "
               "la mémoire immunitaire n'a pas eu le temps de se constituer. Préciser que, dans le logiciel, la "
               "frontière se situe entre {{ weak_max }} et {{ strong_min }} d'écart et qu'il s'agit d'une règle "
               "simplifiée."},
    {"question": "Le vaccin contre le tétanos contient de l'anatoxine tétanique : la toxine rendue inoffensive, "
                 "qui fait toujours produire des anticorps. Pourquoi faut-il plusieurs injections, puis des rappels, "
                 "pour être bien vacciné ?",
     "lines": 5,
     "answer": "L'anatoxine joue le rôle de la toxine du document 2 sans rendre malade. La première injection ne "
               "provoque qu'une réponse primaire, modeste et passagère, mais elle laisse des cellules mémoire. Les "
               "injections suivantes, espacées, déclenchent des réponses secondaires, fortes et durables : la "
               "quantité d'anticorps est plus élevée et le reste plus longtemps. Comme elle finit par baisser, des "
               "rappels relancent la réponse secondaire tout au long de la vie."},
    {"question": "Sérothérapie ou vaccination : laquelle protège tout de suite ? Laquelle protège longtemps ? "
                 "Justifiez avec les documents 1 et 2.",
     "lines": 4,
     "answer": "La sérothérapie protège tout de suite, car elle apporte des anticorps tout faits (document 1), "
               "mais peu de temps et sans mémoire. La vaccination protège après un délai, le temps de latence, "
               "mais longtemps, grâce à la mémoire immunitaire (document 2). Après une blessure chez une personne "
               "mal vaccinée, on associe les deux."},
]

# The worksheet's extension question for document 1, for those who finish
# early: the model's limit that the guide's misconceptions table discusses.
FURTHER = {
    "question": "Dans le logiciel, le sérum d'un animal guéri de la tuberculose protège la souris contre le bacille "
                "tuberculeux. Dans la réalité, ce sérum ne protège pas : la défense contre ce bacille passe surtout "
                "par des cellules, les lymphocytes T. Que peut-on en conclure sur les résultats d'une simulation ?",
    "lines": 5,
    "answer": "Une simulation ne montre que ce que ses règles contiennent : c'est un modèle, simplifié, dont il faut "
              "connaître les limites et confronter les résultats à ceux d'expériences réelles.",
}

# The lighter worksheet: sentences to complete or words to circle; `lines`
# is 0 where the pupil writes in the sentence itself.
LIGHT_QUESTIONS = [
    {"question": "Complétez : le sérum d'un animal guéri du tétanos protège la souris contre le bacille "
                 "………………………… mais pas contre le bacille ………………………… .",
     "lines": 0,
     "answer": "tétanique ; diphtérique (ou tuberculeux). La protection est spécifique."},
    {"question": "Entourez la bonne réponse : le sérum protège parce qu'il contient des "
                 "(anticorps / bacilles / globules rouges) qui neutralisent la (toxine / souris) du bacille.",
     "lines": 0,
     "answer": "anticorps ; toxine."},
    {"question": "Complétez et entourez : injecter un sérum pour protéger s'appelle la ………………………… . La protection "
                 "est (immédiate / tardive) et dure (peu de temps / toute la vie).",
     "lines": 0,
     "answer": "sérothérapie ; immédiate ; peu de temps."},
    {"question": "Expérience A : la quantité d'anticorps commence à augmenter au jour ……… ; elle est la plus "
                 "grande au jour ……… , vers ……… .",
     "lines": 0,
     "answer": "jour {{ rise_day }} ; jour {{ primary_peak_day }}, vers {{ primary_peak_round }} (le temps de "
               "latence est de {{ latency }})."},
    {"question": "Expérience C : entourez. Après la seconde injection, la quantité d'anticorps monte "
                 "(plus vite / moins vite), (plus haut / moins haut) et reste haute (plus / moins) longtemps "
                 "qu'après la première injection.",
     "lines": 0,
     "answer": "plus vite ; plus haut (vers {{ c_peak_round }} contre {{ primary_peak_round }}) ; plus longtemps."},
    {"question": "Complétez : la seconde réponse est plus forte grâce aux cellules ………………………… . C'est pour cela que "
                 "l'on fait plusieurs injections de vaccin, puis des ………………………… .",
     "lines": 0,
     "answer": "cellules mémoire ; rappels."},
    {"question": "Un vaccin ou un sérum : lequel protège tout de suite ? Lequel protège longtemps ?",
     "lines": 2,
     "answer": "Le sérum protège tout de suite, mais peu de temps ; le vaccin protège plus tard, mais longtemps."},
]


def filled(questions, render):
    """The questions with every text rendered by render(template_text)."""
    return [{"question": render(q["question"]), "answer": render(q["answer"]), "lines": q["lines"]}
            for q in questions]
