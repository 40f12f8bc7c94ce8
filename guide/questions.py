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
     "answer": "Le bacille tétanique produit une toxine, la tétanospasmine (accepter « toxine tétanique »), qui "
               "tue la souris. Ce sérum ne contient "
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
               "aucune mémoire. Aujourd'hui, pour une plaie à risque chez une personne mal vaccinée, on injecte "
               "des immunoglobulines humaines antitétaniques (et non plus le sérum d'un animal), en même temps qu'une "
               "dose de vaccin, qui est une immunisation active."},
    {"question": "Expérience A, la réponse primaire : combien de jours après l'injection la quantité "
                 "d'anticorps commence-t-elle à augmenter ? Quel jour est-elle la plus grande ?",
     "lines": 3,
     "answer": "Dans le logiciel, elle augmente {{ latency }} après l'injection (jour {{ rise_day }} pour une "
               "injection au jour {{ a1 }}) : c'est le temps de latence de la réponse primaire, plus long en réalité. "
               "Elle est la plus grande au jour {{ primary_peak_day }}, vers {{ primary_peak_round }}."},
    {"question": "Expérience C (écart de {{ c_gap }}) : comparez la réponse à la seconde injection, la réponse "
                 "secondaire, à la réponse primaire (délai, hauteur, durée).",
     "lines": 4,
     "answer": "Elle commence plus tôt après l'injection : dans le logiciel dès le jour même (en réalité après "
               "quelques jours, mais plus vite que la réponse primaire). Elle monte bien plus haut (vers "
               "{{ c_peak_round }} contre {{ primary_peak_round }}, soit {{ c_ratio }} fois plus) et dure bien plus "
               "longtemps (encore vers {{ c_last_round }} au jour {{ last_day }}, alors que la réponse primaire "
               "retombe au bout de {{ primary_back_after }})."},
    {"question": "Expérience B (écart de {{ b_gap }}) : que devient la réponse à la seconde injection ? "
                 "Proposez une explication.",
     "lines": 4,
     "answer": "Elle reste faible (vers {{ b_peak_round }}, {{ b_peak_days }}) et retombe. Explication attendue : "
               "la mémoire immunitaire n'a pas eu le temps de se constituer. Préciser que, dans le logiciel, la "
               "frontière se situe entre {{ weak_max }} et {{ strong_min }} d'écart et qu'il s'agit d'une règle "
               "simplifiée."},
    {"question": "Le vaccin contre le tétanos contient de l'anatoxine tétanique : la toxine rendue inoffensive, "
                 "qui fait toujours produire des anticorps. Pourquoi faut-il plusieurs injections, puis des rappels, "
                 "pour être bien vacciné ?",
     "lines": 4,
     "answer": "L'anatoxine joue le rôle de la toxine du document 2 sans rendre malade. La première injection ne "
               "provoque qu'une réponse primaire, modeste et passagère, mais elle laisse des cellules mémoire. Les "
               "injections suivantes, espacées, déclenchent des réponses secondaires, fortes et durables : la "
               "quantité d'anticorps est plus élevée et le reste plus longtemps. Comme elle finit par baisser, des "
               "rappels relancent la réponse secondaire tout au long de la vie."},
    {"question": "Sérothérapie ou vaccination : laquelle protège tout de suite ? Laquelle protège longtemps ? "
                 "Justifiez avec les documents 1 et 2.",
     "lines": 3,
     "answer": "La sérothérapie protège tout de suite, car elle apporte des anticorps tout faits (document 1), "
               "mais peu de temps et sans mémoire. La vaccination protège après un délai, le temps de latence, "
               "mais longtemps, grâce à la mémoire immunitaire (document 2). Pour une plaie à risque chez une "
               "personne mal vaccinée, on associe les deux."},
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
    {"question": "Expérience C : entourez. Après la seconde injection (réponse secondaire), la quantité "
                 "d'anticorps monte (plus vite / moins vite), (plus haut / moins haut) et reste haute "
                 "(plus / moins) longtemps qu'après la première injection (réponse primaire).",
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


# The première worksheet: document 2 read with the cellular explanation of
# the programme, and the vaccine's adjuvant.
PREMIERE_QUESTIONS = [
    {"question": "Expériences A et C : relevez, pour chaque réponse, le délai avant que la quantité d'anticorps "
                 "augmente, la valeur la plus haute et sa durée. Présentez-les dans un tableau.",
     "lines": 5,
     "answer": "Réponse primaire (A) : la quantité augmente {{ latency }} après l'injection, culmine vers "
               "{{ primary_peak_round }} au jour {{ primary_peak_day }} et retombe au bout de "
               "{{ primary_back_after }}. Réponse secondaire (C) : elle augmente le jour même de la seconde "
               "injection dans le logiciel (quelques jours en réalité), culmine vers {{ c_peak_round }} "
               "({{ c_ratio }} fois plus) et vaut encore {{ c_last_round }} au jour {{ last_day }}."},
    {"question": "Expliquez la réponse primaire à l'échelle des cellules : que deviennent les lymphocytes B "
                 "dont le récepteur reconnaît la toxine ?",
     "lines": 6,
     "answer": "Parmi les nombreux clones de lymphocytes B, seuls ceux dont le récepteur reconnaît la toxine sont "
               "sélectionnés (sélection clonale). Ils se multiplient (expansion clonale) puis se différencient en "
               "plasmocytes, qui sécrètent les anticorps, et en lymphocytes B mémoire. Ces étapes prennent du "
               "temps : c'est le temps de latence."},
    {"question": "Quel est le rôle des lymphocytes T CD4 dans cette réponse ?",
     "lines": 4,
     "answer": "Activés par l'antigène présenté par une cellule présentatrice, les lymphocytes T CD4 "
               "(auxiliaires) stimulent par des messagers chimiques, les interleukines, la multiplication et la "
               "différenciation des lymphocytes B sélectionnés."},
    {"question": "Pourquoi la réponse secondaire (expérience C) est-elle plus rapide et plus forte ?",
     "lines": 5,
     "answer": "Après le premier contact, les cellules mémoire spécifiques de la toxine sont bien plus nombreuses "
               "que les lymphocytes de départ et s'activent plus vite : la production d'anticorps commence plus tôt "
               "et monte plus haut. C'est le fondement des rappels de vaccination."},
    {"question": "Un vaccin antitétanique contient de l'anatoxine et un adjuvant, un sel d'aluminium. "
                 "À quoi sert l'adjuvant ?",
     "lines": 4,
     "answer": "L'adjuvant déclenche la réaction immunitaire innée (inflammation locale, recrutement de cellules "
               "présentatrices), nécessaire à la mise en place de la réponse adaptative : sans lui, l'anatoxine "
               "seule déclenche une réponse faible. Gaston Ramon a montré en 1925 qu'une substance ajoutée à "
               "l'anatoxine renforce la production d'anticorps."},
    {"question": "Dans le logiciel, une seconde injection faite {{ weak_max }} ou moins après la première donne "
                 "une réponse faible. Cette règle est-elle une donnée biologique ? Comment le vérifier ?",
     "lines": 4,
     "answer": "Non : c'est une règle simplifiée du logiciel, un seuil tout ou rien. Dans la réalité, la mémoire se "
               "construit progressivement ; seules des mesures réelles (essais cliniques, dosages d'anticorps) "
               "fixent l'intervalle entre deux doses."},
    {"question": "Document 1 : pourquoi la sérothérapie protège-t-elle aussitôt, mais sans laisser de mémoire ?",
     "lines": 4,
     "answer": "Elle apporte des anticorps tout faits (immunisation passive) : aucun lymphocyte du receveur n'est "
               "sélectionné ni activé, il ne se forme donc pas de cellules mémoire, et les anticorps injectés sont "
               "éliminés en quelques semaines."},
]

# The final exercise, on set-up D of document 2, which the worksheets do not
# run: a curve the pupils have not seen.
EXERCISE = [
    {"question": "Les traits tiretés marquent les deux injections. À quels jours ont-elles eu lieu, et combien "
                 "de jours les séparent ?",
     "lines": 2,
     "answer": "Aux jours {{ d_a1 }} et {{ d_a2 }} : {{ d_gap }} les séparent."},
    {"question": "Relevez, pour chaque injection, le jour où la quantité d'anticorps commence à augmenter et "
                 "la valeur la plus haute atteinte.",
     "lines": 3,
     "answer": "Première injection : la quantité augmente au jour {{ d_rise_day }} et culmine vers "
               "{{ d_primary_round }} (jour {{ d_primary_day }}). Seconde injection : elle augmente dès le jour "
               "{{ d_a2 }} et culmine vers {{ d_secondary_round }} (jour {{ d_secondary_day }})."},
    {"question": "Laquelle des deux réponses est une réponse secondaire ? Justifiez avec deux critères.",
     "lines": 3,
     "answer": "La seconde : elle commence plus tôt après l'injection, monte bien plus haut (vers "
               "{{ d_secondary_round }} contre {{ d_primary_round }}) et dure plus longtemps. Deux de ces trois "
               "critères suffisent."},
    {"question": "Un camarade affirme : « un vaccin protège dès le jour de la première injection ». "
                 "Répondez-lui en vous appuyant sur la courbe.",
     "lines": 3,
     "answer": "Non : après la première injection, la quantité d'anticorps ne change pas pendant "
               "{{ d_latency }} (temps de latence, plus long en réalité), puis reste modeste. La protection "
               "forte et durable vient après la seconde injection, grâce à la mémoire immunitaire."},
]

# The assessment grid: each competence as the cycle 4 and lycée programmes
# name it, what assesses it, and the four levels of the school report.
# Every question of the worksheet (Q), the final exercise (E) and the
# première worksheet (P) is assessed exactly once.
LEVELS = ["Maîtrise insuffisante", "Maîtrise fragile", "Maîtrise satisfaisante", "Très bonne maîtrise"]
ASSESSMENT = [
    {"cycle4": "Pratiquer des démarches scientifiques", "domain": "D4",
     "lycee": "Pratiquer des démarches scientifiques",
     "items": ["prévisions du tableau", "Q1", "Q2", "Q3", "Q7", "E3", "P4", "P6"],
     "levels": ["Pas de prévision, ou résultat recopié sans lien avec l'expérience.",
                "Prévisions écrites ; le témoin n'est pas identifié.",
                "Le témoin et le facteur qui change sont identifiés ; le résultat est interprété.",
                "Interprétation reliée aux témoins et limite du modèle discutée."]},
    {"cycle4": "Pratiquer des langages", "domain": "D1",
     "lycee": "Communiquer et utiliser le numérique",
     "items": ["esquisse des courbes", "Q5", "Q6", "E1", "E2", "P1"],
     "levels": ["Valeurs absentes ou sans unité ; courbes non distinguées.",
                "Valeurs lues, mais sans unité ou sans comparaison.",
                "Valeurs lues avec leur unité, à un jour et quelques unités près ; comparaison chiffrée.",
                "Lecture juste, comparaison chiffrée (rapport, écart) et courbe conforme aux critères."]},
    {"cycle4": "Utiliser des outils et mobiliser des méthodes pour apprendre", "domain": "D2",
     "lycee": "Utiliser des outils et mobiliser des méthodes pour apprendre",
     "items": ["tableau de synthèse", "Q4", "Q8", "Q9", "E4", "P2", "P3", "P5", "P7"],
     "levels": ["Vocabulaire absent ; les deux documents ne sont pas reliés.",
                "Vocabulaire en partie juste (anticorps, mémoire) ; un seul document utilisé.",
                "Vocabulaire juste (spécifique, mémoire, rappel) ; les deux documents reliés.",
                "Explication complète et nuancée (plaie à risque, rappels), mobilisée sur un cas nouveau."]},
    {"cycle4": "Utiliser des outils numériques", "domain": "D2",
     "lycee": "Communiquer et utiliser le numérique",
     "items": ["conduite de la simulation", "pour aller plus loin"],
     "levels": ["Les expériences ne sont pas réalisées sans aide.",
                "Les expériences sont réalisées, avec des erreurs de réglage.",
                "Les expériences demandées sont réalisées sans aide.",
                "Réglages maîtrisés et une limite du logiciel citée (la tuberculose, le délai nul)."]},
    {"cycle4": "Adopter un comportement éthique et responsable", "domain": "D3, D5",
     "lycee": "Adopter un comportement éthique et responsable",
     "items": ["attitude observée en séance et au débat sur l'animal et la vaccination"],
     "levels": ["Ne respecte pas les consignes ni le travail du binôme.",
                "Respecte les consignes ; partage peu le poste ou la parole.",
                "Partage le poste et la parole ; écoute les arguments des autres.",
                "Argumente avec respect en distinguant faits et opinions (expérimentation animale, vaccination)."]},
]
